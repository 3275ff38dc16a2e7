#include "games/breakout/BreakoutBricksLayout.h"

#include <array>

#include "platform/Numeric.h"

namespace ruvo {
namespace {

// Row d − 1 is the wall of whole difficulty d.
constexpr std::array<BreakoutBricksLayout, 10> kLayouts{{
    {2, 5}, {2, 6}, {2, 7}, {3, 6}, {3, 7}, {3, 8}, {4, 7}, {4, 8}, {4, 9}, {5, 10},
}};
constexpr BreakoutBricksLayout kOtherwise{2, 4};

}  // namespace

BreakoutBricksLayout GetBricksLayout(float difficulty) {
    // TruncateToInt sends NaN to 0 and saturates huge values, which both land on the last row.
    const int whole = TruncateToInt(difficulty);
    if (whole < 1 || whole > static_cast<int>(kLayouts.size())) return kOtherwise;
    return kLayouts[static_cast<std::size_t>(whole - 1)];
}

}  // namespace ruvo
