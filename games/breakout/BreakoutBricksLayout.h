// BreakoutBricksLayout: how many rows and columns of bricks a wall has, chosen by the
// configuration's difficulty.
#pragma once

namespace ruvo {

class BreakoutBricksLayout {
public:
    constexpr BreakoutBricksLayout(int rows, int columns) : rows_(rows), columns_(columns) {}

    constexpr int rows() const { return rows_; }
    constexpr int columns() const { return columns_; }

    bool operator==(const BreakoutBricksLayout&) const = default;

private:
    int rows_;
    int columns_;
};

/// The wall for `difficulty` with its fraction dropped (towards zero): 1 → 2 × 5, 2 → 2 × 6,
/// 3 → 2 × 7, 4 → 3 × 6, 5 → 3 × 7, 6 → 3 × 8, 7 → 4 × 7, 8 → 4 × 8, 9 → 4 × 9, 10 → 5 × 10;
/// anything else (0 or less, above 10, NaN) → 2 × 4.
BreakoutBricksLayout GetBricksLayout(float difficulty);

}  // namespace ruvo
