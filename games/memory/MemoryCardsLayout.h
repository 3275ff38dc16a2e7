// MemoryCardsLayout: how many cards a Memory grid has, in rows and columns, by difficulty.
#pragma once

namespace ruvo {

struct MemoryCardsLayout {
    int rows = 2;
    int columns = 2;

    int sumOfCards() const { return rows * columns; }
    /// The faces a deal needs: every face lies on two cards.
    int pairs() const { return sumOfCards() / 2; }
};

/// The grid for `difficulty`: up to 1 → 2 × 2; below 4 → 2 × 3; below 6 → 2 × 4; below 8 →
/// 2 × 5; below 10 → 3 × 4; from 10 on (infinity included) → 4 × 4. NaN → 2 × 2.
MemoryCardsLayout GetLayoutByDifficulty(float difficulty);

/// The largest grid any difficulty deals: a face pool needs its pairs() faces.
inline constexpr MemoryCardsLayout kLargestMemoryCardsLayout{4, 4};

}  // namespace ruvo
