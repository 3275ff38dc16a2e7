// NumberFormat: the on-screen number formats the games name ("0000", "{0:F0}", the countdown's
// m:ss). Written by hand because their rounding and sign rules are the host protocol's own:
// printf and fmt round halves to even on the binary value and print "-0", these do not.
#pragma once

#include <string>

namespace ruvo {

/// "{0:F0}": the float kept to 7 significant digits, then rounded to a whole number, halves
/// away from zero at both steps, never "-0": 72.4 → "72", 99.6 → "100", 0.49999997 → "1",
/// -0.4 → "0". NaN gives "NaN", infinities "∞" and "-∞".
std::string FormatF0(float value);

/// "0000" and its kin: at least `minDigits` digits, zero-padded, the sign first: 7 → "0007",
/// -7 → "-0007", 12345 → "12345".
std::string FormatMinDigits(int value, int minDigits);

/// The countdown text: the seconds rounded to one decimal (halves to even, in double), then
/// the whole minutes, ':' and two digits of seconds, the fraction dropped: 65 → "1:05",
/// 9.96 → "0:10", 9.94 → "0:09", 9.95f → "0:09", 3995 → "66:35". Negative or non-finite
/// seconds show "0:00".
std::string TimeText(float seconds);
/// The whole seconds TimeText shows (0 where it shows "0:00"): equal values, equal texts.
double TimeTextSeconds(float seconds);

}  // namespace ruvo
