/*
 * Builds a JSON object as text by appending to one string, with no tree in between. Each Member
 * overload has Name write the separator and key, then appends the value in its JSON form and
 * returns the writer so calls can be chained. Text only wraps a copy of that string in braces, so
 * it may be called at any point and more members added afterwards.
 */
#include "platform/JsonWriter.h"

#include "platform/NumberText.h"
#include "platform/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace ruvo {

namespace {

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = DecodeUtf8(text.substr(i)).length;
            // Length 0 marks a malformed sequence. Skipping a single byte keeps the loop moving
            // and lets a valid character right after it survive: 'a', 0xFF, 'b' gives a, U+FFFD,
            // b.
            if (length == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER, for one bad byte
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void AppendInt(std::string& out, int value) {
    // Every int fits, so the conversion cannot fail; to_chars writes no terminator, hence the
    // append up to result.ptr.
    char buffer[16];  // "-2147483648" is 11 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
    // JSON has no spelling for NaN or infinity.
    out += std::isfinite(value) ? FloatText(value) : std::string("0.0");
}

template <class T>
void AppendArray(std::string& out, std::span<const T> values, void (*append)(std::string&, T)) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        append(out, values[i]);
    }
    out += ']';
}

}  // namespace

void JsonObjectWriter::Name(std::string_view name) {
    // Empty text means no member yet, so the first one gets no comma.
    if (!members_.empty()) members_ += ',';
    AppendString(members_, name);
    members_ += ':';
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, int value) {
    Name(name);
    AppendInt(members_, value);
    return *this;
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, float value) {
    Name(name);
    AppendFloat(members_, value);
    return *this;
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, bool value) {
    Name(name);
    members_ += value ? "true" : "false";
    return *this;
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, std::string_view value) {
    Name(name);
    AppendString(members_, value);
    return *this;
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, const char* value) {
    // Checked first because building a string_view from a null pointer is undefined.
    if (value == nullptr) {
        Name(name);
        members_ += "null";
        return *this;
    }
    return Member(name, std::string_view(value));
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, std::span<const int> values) {
    Name(name);
    AppendArray(members_, values, AppendInt);
    return *this;
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, std::span<const float> values) {
    Name(name);
    AppendArray(members_, values, AppendFloat);
    return *this;
}

JsonObjectWriter& JsonObjectWriter::Member(std::string_view name, const JsonObjectWriter& object) {
    // Taken after Name, the copy would include the new key without its value. With {"a":1} added
    // to itself as "b", the result is {"a":1,"b":{"a":1}}.
    std::string text = object.Text();  // first: `object` may be this writer
    Name(name);
    members_ += text;
    return *this;
}

std::string JsonObjectWriter::Text() const { return "{" + members_ + "}"; }

}  // namespace ruvo
