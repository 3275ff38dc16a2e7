#include "games/memory/MemoryCardsLayout.h"

#include <cmath>

namespace ruvo {

MemoryCardsLayout GetLayoutByDifficulty(float difficulty) {
    // NaN is no difficulty at all; it gets the gentlest grid, as a configuration without a
    // difficulty (which reads as 0) does, rather than falling through every comparison below
    // to the largest one.
    if (std::isnan(difficulty) || difficulty <= 1.0f) return {2, 2};
    if (difficulty < 4.0f) return {2, 3};
    if (difficulty < 6.0f) return {2, 4};
    if (difficulty < 8.0f) return {2, 5};
    if (difficulty < 10.0f) return {3, 4};
    return kLargestMemoryCardsLayout;
}

}  // namespace ruvo
