#include "platform/Json.h"

#include "platform/NumberText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <exception>
#include <utility>

namespace ruvo {

namespace {

using nlohmann::json;

// Whether '[' and '{' nest deeper than `limit` anywhere outside strings. nlohmann sets no depth
// limit of its own, so this runs before it builds anything. The count is exact for every text
// the parser accepts, and the parser stops at the first fault of any other, so what it builds
// never nests deeper than the count either.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string Describe(const json& value) {
    if (value.is_number()) return fmt::format("the number {}", value.dump());
    return std::string(value.type_name());
}

std::optional<float> FloatOf(const json& value) {
    if (!value.is_number()) return std::nullopt;
    return FiniteFloat(value.get<double>());
}

std::optional<int> IntOf(const json& value) {
    // nlohmann keeps non-negative integers as unsigned, negative ones as signed, and those beyond
    // 64 bits, or written with a fraction or exponent, as doubles.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
    } else if (value.is_number_integer()) {
        const auto s = value.get<std::int64_t>();
        if (s >= INT_MIN && s <= INT_MAX) return static_cast<int>(s);
    }
    return std::nullopt;
}

std::optional<OptionalText> TextOf(const json& value) {
    if (value.is_null()) return OptionalText{};
    if (value.is_string()) return OptionalText{value.get_ref<const std::string&>()};
    return std::nullopt;
}

[[noreturn]] void Refuse(const std::string& where, std::string_view expected, const json& value) {
    throw MalformedInput(fmt::format("{}: expected {}, got {}", where, expected, Describe(value)));
}

constexpr std::string_view kFloat = "a number within the float range";

}  // namespace

JsonObjectReader::JsonObjectReader(std::string_view text) {
    while (!text.empty() && text.back() == '\0') {
        text.remove_suffix(1);
    }
    if (text.size() > kMaxBytes) {
        throw MalformedInput(
            fmt::format("JSON text of {} bytes is over the limit of {}", text.size(), kMaxBytes));
    }
    // nlohmann takes a NUL outside a string for the end of the input and ignores what follows;
    // raw NUL is never part of JSON text.
    if (text.find('\0') != std::string_view::npos) {
        throw MalformedInput("JSON text holds a NUL character");
    }
    if (NestsDeeperThan(text, kMaxDepth)) {
        throw MalformedInput(fmt::format("JSON text nests deeper than {} levels", kMaxDepth));
    }
    try {
        document_ = std::make_unique<json>(json::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        // nlohmann's parse and out-of-range errors (1e400), and an allocation failure: all mean
        // this text cannot be taken, and callers handle exactly one kind of refusal.
        throw MalformedInput(fmt::format("malformed JSON: {}", e.what()));
    }
    if (!document_->is_object()) {
        throw MalformedInput(fmt::format("JSON text is {}, not an object", Describe(*document_)));
    }
    object_ = document_.get();
}

JsonObjectReader::JsonObjectReader(const nlohmann::json& object, std::string path)
    : object_(&object), path_(std::move(path)) {}

JsonObjectReader::~JsonObjectReader() = default;

const nlohmann::json* JsonObjectReader::Find(std::string_view name) const {
    // The parser stores members in a map, a duplicate name overwriting the earlier value: the
    // last one wins.
    const auto it = object_->find(name);
    return it == object_->end() ? nullptr : &*it;
}

std::string JsonObjectReader::Where(std::string_view name) const {
    return path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
}

bool JsonObjectReader::Has(std::string_view name) const { return Find(name) != nullptr; }

void JsonObjectReader::Read(std::string_view name, float& field) const {
    const json* value = Find(name);
    if (value == nullptr) return;
    const std::optional<float> read = FloatOf(*value);
    if (!read) Refuse(Where(name), kFloat, *value);
    field = *read;
}

void JsonObjectReader::Read(std::string_view name, int& field) const {
    const json* value = Find(name);
    if (value == nullptr) return;
    const std::optional<int> read = IntOf(*value);
    if (!read) Refuse(Where(name), "an integer within the int range", *value);
    field = *read;
}

void JsonObjectReader::Read(std::string_view name, bool& field) const {
    const json* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_boolean()) Refuse(Where(name), "true or false", *value);
    field = value->get<bool>();
}

void JsonObjectReader::Read(std::string_view name, OptionalText& field) const {
    const json* value = Find(name);
    if (value == nullptr) return;
    std::optional<OptionalText> read = TextOf(*value);
    if (!read) Refuse(Where(name), "a string or null", *value);
    field = std::move(*read);
}

void JsonObjectReader::Read(std::string_view name, std::vector<float>& field) const {
    const json* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_array()) Refuse(Where(name), "an array of numbers", *value);
    std::vector<float> read;
    read.reserve(value->size());
    for (const json& element : *value) {
        const std::optional<float> number = FloatOf(element);
        if (!number) Refuse(fmt::format("{}[{}]", Where(name), read.size()), kFloat, element);
        read.push_back(*number);
    }
    field = std::move(read);
}

void JsonObjectReader::Read(std::string_view name, std::vector<OptionalText>& field) const {
    const json* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_array()) Refuse(Where(name), "an array of strings", *value);
    std::vector<OptionalText> read;
    read.reserve(value->size());
    for (const json& element : *value) {
        std::optional<OptionalText> text = TextOf(element);
        if (!text) Refuse(fmt::format("{}[{}]", Where(name), read.size()), "a string or null", element);
        read.push_back(std::move(*text));
    }
    field = std::move(read);
}

bool JsonObjectReader::VisitObject(std::string_view name, const ObjectVisitor& visit) const {
    const json* value = Find(name);
    if (value == nullptr) return false;
    if (!value->is_object()) Refuse(Where(name), "an object", *value);
    visit(JsonObjectReader(*value, Where(name)));
    return true;
}

bool JsonObjectReader::VisitObjects(std::string_view name, const ObjectVisitor& visit) const {
    const json* value = Find(name);
    if (value == nullptr) return false;
    if (!value->is_array()) Refuse(Where(name), "an array of objects", *value);
    std::size_t index = 0;
    for (const json& element : *value) {
        std::string where = fmt::format("{}[{}]", Where(name), index++);
        if (!element.is_object()) Refuse(where, "an object", element);
        visit(JsonObjectReader(element, std::move(where)));
    }
    return true;
}

}  // namespace ruvo
