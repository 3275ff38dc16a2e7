#pragma once

// Conversions of outside or computed values to integers. Every truncation or rounding of such a
// value goes through here, so that NaN and out-of-range inputs saturate instead of invoking
// undefined behaviour.

namespace ruvo {

// Toward zero. NaN gives 0; values beyond the int range saturate to INT_MAX / INT_MIN.
int TruncateToInt(double v);
int TruncateToInt(float v);

// To nearest, halves to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). NaN gives 0; saturates like
// TruncateToInt. Independent of the floating-point rounding mode.
int RoundHalfEvenToInt(double v);
int RoundHalfEvenToInt(float v);

// a + b, saturating at INT_MAX / INT_MIN: counters that outside calls can grow never overflow.
int SaturatingAdd(int a, int b);
// a - b, saturating the same way.
int SaturatingSub(int a, int b);

// To the nearest whole float, halves to even; NaN and infinities come back unchanged.
float RoundHalfEven(float v);
double RoundHalfEven(double v);

} // namespace ruvo
