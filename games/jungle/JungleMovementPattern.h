// JungleMovementPattern: where the fruits come, move by move — at the top or bottom of the
// arena, at its left or right side, or a gap — as the scene prepares it for each way of steering.
#pragma once

#include <vector>

namespace ruvo {

enum class PatternMove { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, PAUSE = 4 };

struct JungleMovementPattern {
    std::vector<PatternMove> moves;
};

}  // namespace ruvo
