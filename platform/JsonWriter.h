// JsonWriter: the module's own writer of the statistics JSON it reports to the host. nlohmann's
// dump would sort members and write floats as doubles; this one keeps members in the order they
// are added, writes integers as integers and floats as the shortest text that reads back as the
// same float, and always produces valid JSON.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ruvo {

/// Writes one JSON object, members in the order they are added, no white space. Names are not
/// checked for duplicates: each is written once, by the code that owns the record.
class JsonObjectWriter {
public:
    JsonObjectWriter& Member(std::string_view name, int value);
    /// FloatText: 0 → 0.0, 0.73f → 0.73. A non-finite float (which inbound checks rule out) is
    /// written as 0.0, so the member keeps its type and a strict host reader still takes the record.
    JsonObjectWriter& Member(std::string_view name, float value);
    JsonObjectWriter& Member(std::string_view name, bool value);
    /// Escaped; bytes that are not well-formed UTF-8 become U+FFFD.
    JsonObjectWriter& Member(std::string_view name, std::string_view value);
    /// A string literal is text: without this it would convert to bool. nullptr writes null.
    JsonObjectWriter& Member(std::string_view name, const char* value);
    JsonObjectWriter& Member(std::string_view name, std::span<const int> values);    // [] when empty
    JsonObjectWriter& Member(std::string_view name, std::span<const float> values);  // [] when empty
    /// A nested object.
    JsonObjectWriter& Member(std::string_view name, const JsonObjectWriter& object);

    std::string Text() const;  // "{...}"

private:
    void Name(std::string_view name);  // the separator, then "name":

    std::string members_;  // the members written so far, without the braces
};

}  // namespace ruvo
