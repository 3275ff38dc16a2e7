// NumberText: numbers as text, the way the host writes and reads them. Inbound numbers are read
// by the module's fixed "en-US" rules, never the process locale (which belongs to the host), and
// a number that is not finite as a float is refused so it cannot reach positions or statistics.
// Outbound floats are written as the shortest text that reads back as the same float.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

/// Reads a decimal number by the module's "en-US" rules (never the process locale): [ws][sign]
/// [digits[,digits…]][.[digits]][(e|E)[sign]digits][ws], read as a double, narrowed to a float.
/// White space is U+0009–U+000D and U+0020; "," is a group separator, skipped, allowed only after
/// a digit and before the point; trailing NUL characters are ignored. nullopt when malformed,
/// longer than 1024 characters, or when the float is not finite (NaN, Infinity, 1e39); 1e-400
/// is 0, and every zero, "-0" and -1e-50 included, is +0.
std::optional<float> ReadNumber(std::string_view text);

/// The shortest text that reads back as the same float, with ".0" added when it has neither a
/// '.' nor an exponent: 0 → "0.0", 100 → "100.0", 0.73f → "0.73", 1e-7f → "1e-07".
/// Non-finite values give "nan", "inf" or "-inf" (not JSON; the JSON writer guards against them).
std::string FloatText(float value);

/// `value` narrowed to a float (round to nearest), or nullopt when that float would be infinite
/// or `value` is NaN; a zero comes back as +0. The one place host-supplied doubles become floats.
std::optional<float> FiniteFloat(double value);

}  // namespace ruvo
