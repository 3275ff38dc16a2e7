// Test support: the float values that bad input is made of.
#pragma once

#include <limits>

namespace ruvo::testing {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace ruvo::testing
