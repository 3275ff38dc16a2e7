// Json: reads the host's configuration and force records from JSON text. A record reads itself
// member by member, by exact name, from a JsonObjectReader; anything the module refuses (not
// JSON, not an object, too large or too deep, a member of the wrong type, a number whose float is
// not finite) throws MalformedInput, and ReadJsonRecord turns that into "nothing changed".
// Parsing is nlohmann-json's, bounded here; this header stays free of its full definition.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

/// Input text the module refuses: not JSON, not an object, too large or too deep, a member of the
/// wrong type, a number whose float is not finite. what() names the offending member for the log.
class MalformedInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text field of a host record: JSON null (or a missing member) reads as none.
using OptionalText = std::optional<std::string>;

/// Reads the members of one JSON object into record fields, by exact, case-sensitive name. A
/// missing member leaves the field unchanged; an unknown member is ignored; a duplicate: the last
/// wins. Every Read throws MalformedInput on a wrong type (null for a number, bool, list or
/// record is a wrong type; null for a Text is none) and otherwise changes only its own field.
class JsonObjectReader {
public:
    /// Host messages are a few KiB at most; 64 KiB leaves ample room while keeping a runaway or
    /// hostile message from costing more than a fraction of a frame or a megabyte of memory.
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    /// Objects and arrays nested in each other, the root object counting as 1. Records nest two
    /// or three deep; 32 is generous and keeps every walk over the document shallow.
    static constexpr int kMaxDepth = 32;

    /// Parses `text`: strict RFC 8259 (no comments, trailing commas, NaN; strings must be valid
    /// UTF-8), the root an object. Trailing NUL characters, which a host may pass along from a
    /// C buffer, are ignored; a NUL anywhere else is malformed. A leading UTF-8 byte order mark
    /// is skipped. Throws MalformedInput.
    explicit JsonObjectReader(std::string_view text);
    ~JsonObjectReader();
    JsonObjectReader(const JsonObjectReader&) = delete;
    JsonObjectReader& operator=(const JsonObjectReader&) = delete;

    /// Whether the object has a member of this name (of any type, null included).
    bool Has(std::string_view name) const;

    void Read(std::string_view name, float& field) const;   // any JSON number; float must be finite
    /// A JSON integer (written without fraction or exponent) in int range; "1.0", "1e2" or out
    /// of range: malformed.
    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, OptionalText& field) const;
    void Read(std::string_view name, std::vector<float>& field) const;
    void Read(std::string_view name, std::vector<OptionalText>& field) const;

    /// A nested object: calls record.Read(const JsonObjectReader&) with a reader on it. A throw
    /// may leave `record` partly read (ReadJsonRecord keeps that from reaching the caller).
    template <class Record>
    void ReadRecord(std::string_view name, Record& record) const {
        VisitObject(name, [&record](const JsonObjectReader& object) { record.Read(object); });
    }

    /// An array of objects: a fresh (value-initialised) Record per element, each read with
    /// Record::Read; the list replaces `records` only once every element has been read.
    template <class Record>
    void ReadRecords(std::string_view name, std::vector<Record>& records) const {
        std::vector<Record> read;
        const bool present = VisitObjects(
            name, [&read](const JsonObjectReader& object) { read.emplace_back().Read(object); });
        if (present) records = std::move(read);
    }

private:
    using ObjectVisitor = std::function<void(const JsonObjectReader&)>;

    /// A reader on an object inside the document owned by another reader.
    JsonObjectReader(const nlohmann::json& object, std::string path);

    const nlohmann::json* Find(std::string_view name) const;  // nullptr when missing
    /// false when the member is missing; otherwise visits it, which must be an object.
    bool VisitObject(std::string_view name, const ObjectVisitor& visit) const;
    /// false when the member is missing; otherwise visits each element, in order, of the array
    /// it must be, each of which must be an object.
    bool VisitObjects(std::string_view name, const ObjectVisitor& visit) const;
    std::string Where(std::string_view name) const;

    std::unique_ptr<nlohmann::json> document_;  // owned by the root reader only
    const nlohmann::json* object_ = nullptr;
    std::string path_;  // this object's place in the document for messages: "" or "rounds[2]"
};

/// Reads `text` into a fresh (value-initialised) record of type R (R has
/// `void Read(const JsonObjectReader&)`); a malformed text throws and so leaves whatever the
/// caller holds untouched: `settings = ReadJsonRecord<Settings>(text);`.
template <class R>
R ReadJsonRecord(std::string_view text, R start) {
    start.Read(JsonObjectReader(text));
    return start;
}

/// As above, starting from a fresh R.
template <class R>
R ReadJsonRecord(std::string_view text) {
    return ReadJsonRecord<R>(text, R{});
}

}  // namespace ruvo
