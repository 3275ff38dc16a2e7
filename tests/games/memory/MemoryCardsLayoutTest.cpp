// The Memory grid by difficulty.
#include <gtest/gtest.h>

#include <vector>

#include "games/memory/MemoryCardsLayout.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

// Runs difficulties at, between and beyond the grid boundaries through GetLayoutByDifficulty and
// checks the rows and columns together with the totals derived from them, so 8.0 must give 3 × 4,
// 12 cards and 6 pairs.
TEST(MemoryCardsLayout, DifficultyPicksTheGrid) {
    struct Case {
        float difficulty;
        int rows, columns;
    };
    // A fraction stays with the grid below it: 3.99 is still 2 × 3, while 4.0 gives 2 × 4.
    const std::vector<Case> cases = {
        {0.0f, 2, 2},   {1.0f, 2, 2},   {1.5f, 2, 3},  {3.99f, 2, 3}, {4.0f, 2, 4},
        {6.0f, 2, 5},   {8.0f, 3, 4},   {9.99f, 3, 4}, {10.0f, 4, 4}, {12.0f, 4, 4},
        {-3.0f, 2, 2},  {1e30f, 4, 4},  {testing::kInf, 4, 4},        {-testing::kInf, 2, 2},
        {testing::kNaN, 2, 2},  // no difficulty: the gentlest grid, as an absent one
    };
    for (const Case& c : cases) {
        const MemoryCardsLayout layout = GetLayoutByDifficulty(c.difficulty);
        EXPECT_EQ(layout.rows, c.rows) << c.difficulty;
        EXPECT_EQ(layout.columns, c.columns) << c.difficulty;
        EXPECT_EQ(layout.sumOfCards(), c.rows * c.columns) << c.difficulty;
        EXPECT_EQ(layout.pairs(), c.rows * c.columns / 2) << c.difficulty;
    }
    EXPECT_EQ(kLargestMemoryCardsLayout.pairs(), 8);
}

}  // namespace
}  // namespace ruvo
