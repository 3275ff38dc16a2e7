#include "platform/Numeric.h"

#include <climits>
#include <cmath>

namespace ruvo {

namespace {

// Both bounds are exact in double. Anything strictly between them truncates into int range.
constexpr double kAboveIntMax = 2147483648.0;   // INT_MAX + 1
constexpr double kBelowIntMin = -2147483649.0;  // INT_MIN - 1

// Halves-to-even rounding of a non-negative finite value. a - floor(a) is exact for a >= 0,
// which is why the sign is handled by the callers rather than here.
template <typename T>
T RoundNonNegativeHalfEven(T a) {
    const T whole = std::floor(a);
    const T fraction = a - whole;
    const T half = static_cast<T>(0.5);
    if (fraction > half) {
        return whole + static_cast<T>(1);
    }
    if (fraction < half) {
        return whole;
    }
    return std::fmod(whole, static_cast<T>(2)) == static_cast<T>(0) ? whole : whole + static_cast<T>(1);
}

template <typename T>
T RoundHalfEvenFinite(T v) {
    return v < static_cast<T>(0) ? -RoundNonNegativeHalfEven(-v) : RoundNonNegativeHalfEven(v);
}

} // namespace

int TruncateToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= kAboveIntMax) {
        return INT_MAX;
    }
    if (v <= kBelowIntMin) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

int TruncateToInt(float v) { return TruncateToInt(static_cast<double>(v)); }

int RoundHalfEvenToInt(double v) {
    if (!std::isfinite(v)) {
        return TruncateToInt(v); // NaN -> 0, infinities saturate
    }
    return TruncateToInt(RoundHalfEvenFinite(v));
}

int RoundHalfEvenToInt(float v) { return RoundHalfEvenToInt(static_cast<double>(v)); }

float RoundHalfEven(float v) {
    if (!std::isfinite(v)) {
        return v;
    }
    return RoundHalfEvenFinite(v);
}

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) {
        return v;
    }
    return RoundHalfEvenFinite(v);
}

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}

int SaturatingSub(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT_MAX : INT_MIN;
    return difference;
}

} // namespace ruvo
