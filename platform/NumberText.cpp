#include "platform/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace ruvo {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this put any text of realistic length far outside the double range; capping
// keeps the magnitude arithmetic below free of overflow.
constexpr long long kExponentCap = 1'000'000;

}  // namespace

// Hand-written rather than strtod or std::from_chars alone: the accepted grammar is exactly the
// host's "en-US" one (group separators, surrounding white space, trailing NULs, a leading '+',
// and nothing else: no "NaN", "Infinity", hex or locale digits), and the result must be finite.
// The text is validated and stripped of separators here; std::from_chars then does the correctly
// rounded decimal-to-double conversion.
std::optional<float> ReadNumber(std::string_view text) {
    while (!text.empty() && text.back() == '\0') {
        text.remove_suffix(1);
    }
    // No real number needs more; the bound keeps the copy small and the exponent arithmetic exact.
    constexpr std::size_t kMaxLength = 1024;
    if (text.size() > kMaxLength) return std::nullopt;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsWhite(text[i])) ++i;

    // The number as std::from_chars takes it: no separators, no leading '+'.
    std::string plain;
    plain.reserve(n - i);
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }

    // Where the first significant digit sits, to tell underflow from overflow below.
    long long integerSignificant = 0;  // integer digits from the first non-zero one on
    long long fractionZeros = 0;       // zeros after the point before the first non-zero digit
    bool fractionNonZero = false;

    bool integerDigits = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            plain += c;
            integerDigits = true;
            if (integerSignificant > 0 || c != '0') ++integerSignificant;
        } else if (c != ',' || !integerDigits) {
            break;
        }
    }
    bool fractionDigits = false;
    if (i < n && text[i] == '.') {
        plain += '.';
        for (++i; i < n && IsDigit(text[i]); ++i) {
            plain += text[i];
            fractionDigits = true;
            if (!fractionNonZero) {
                if (text[i] == '0') ++fractionZeros;
                else fractionNonZero = true;
            }
        }
    }
    if (!integerDigits && !fractionDigits) return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            plain += text[i];
            ++i;
        }
        if (i == n || !IsDigit(text[i])) return std::nullopt;
        for (; i < n && IsDigit(text[i]); ++i) {
            plain += text[i];
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    while (i < n && IsWhite(text[i])) ++i;
    if (i != n) return std::nullopt;

    double value = 0.0;
    const char* const first = plain.data();
    const char* const last = first + plain.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves `value` untouched both ways; a value below 1 can only have underflowed.
        const long long lead = integerSignificant > 0 ? integerSignificant - 1 : -(fractionZeros + 1);
        if (lead + exponent < 0) return 0.0f;
        return std::nullopt;
    }
    if (error != std::errc{}) return std::nullopt;
    return FiniteFloat(value);
}

std::optional<float> FiniteFloat(double value) {
    // Halfway between FLT_MAX and the next power of two (2^128 - 2^103): doubles from here on
    // round to infinity. The comparison is also false for NaN. Checking first keeps the
    // narrowing within the float range, where it is defined behaviour.
    constexpr double kFirstInfinite = 0x1.ffffffp127;
    if (!(std::fabs(value) < kFirstInfinite)) return std::nullopt;
    // A zero is unsigned: "-0" or -1e-50 is no measurement of a direction, and a -0 would be
    // written back to the host as "-0.0".
    const float narrowed = static_cast<float>(value);
    return narrowed == 0.0f ? 0.0f : narrowed;
}

std::string FloatText(float value) {
    std::array<char, 32> buffer{};  // the longest shortest form is 15 characters, "-1.1754944e-38"
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

}  // namespace ruvo
