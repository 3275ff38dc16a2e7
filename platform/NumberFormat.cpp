#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/Numeric.h"

namespace ruvo {

namespace {

// Adds one unit in the last place of a string of decimal digits; true when it carried out of
// the first digit (the string then reads "000…" and a leading 1 is owed).
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

std::string FormatF0(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "∞" : "-∞";
    if (value == 0.0f) return "0";

    // Every float has an exact decimal expansion of at most 112 significant digits; printing
    // 120 gives it exactly, so the two roundings below see the true value, not printf's.
    char text[160];
    std::snprintf(text, sizeof text, "%.120e", std::fabs(static_cast<double>(value)));
    const std::string_view all(text);
    const std::size_t e = all.find('e');
    int exponent = std::atoi(text + e + 1);  // of the first significant digit
    std::string digits;
    digits += all[0];
    digits += all.substr(2, 7);  // eight significant digits: seven kept, one deciding

    // First rounding: to seven significant digits, halves away from zero.
    const bool up = digits[7] >= '5';
    digits.resize(7);
    if (up && IncrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }

    // Second rounding: to a whole number, halves away from zero. Digits past the seventh are
    // zero now, so the first fractional digit decides alone.
    const int wholeDigits = exponent + 1;
    std::string whole;
    char firstFraction = '0';
    if (wholeDigits <= 0) {
        firstFraction = wholeDigits == 0 ? digits[0] : '0';
    } else if (wholeDigits <= 7) {
        whole = digits.substr(0, static_cast<std::size_t>(wholeDigits));
        if (wholeDigits < 7) firstFraction = digits[static_cast<std::size_t>(wholeDigits)];
    } else {
        whole = digits + std::string(static_cast<std::size_t>(wholeDigits - 7), '0');
    }
    if (whole.empty()) whole = "0";
    if (firstFraction >= '5' && IncrementDigits(whole)) whole.insert(whole.begin(), '1');

    if (whole == "0") return whole;
    return value < 0.0f ? "-" + whole : whole;
}

std::string FormatMinDigits(int value, int minDigits) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::string digits = std::to_string(magnitude);
    if (minDigits > 0 && digits.size() < static_cast<std::size_t>(minDigits))
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

double TimeTextSeconds(float seconds) {
    const double widened = static_cast<double>(seconds);
    if (!(widened > 0.0) || !std::isfinite(widened)) return 0.0;
    // Halves to even at one decimal, the way the countdown has always rounded.
    return std::floor(RoundHalfEven(widened * 10.0) / 10.0);
}

std::string TimeText(float seconds) {
    const double total = TimeTextSeconds(seconds);
    // Every whole minute, so an hour or more still counts down: 3600 → "60:00".
    const int secondsPart = static_cast<int>(std::fmod(total, 60.0));
    const double minutes = std::floor(total / 60.0);
    char text[64];  // a float's largest value in minutes has 37 digits
    std::snprintf(text, sizeof text, "%.0f:%02d", minutes, secondsPart);
    return text;
}

}  // namespace ruvo
