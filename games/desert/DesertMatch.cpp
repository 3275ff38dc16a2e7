/*
 * Derives the series window from the difficulty: halfway, at 5.5, it is (3 + 0.4) / 2 = 1.7 s.
 */
#include "games/desert/DesertMatch.h"

#include "input/RangeTransformer.h"

namespace ruvo {

void DesertMatch::InitStats() {
    Stats().InitSeriTime(RangeTransformer::TransformRange(Config().difficulty, GameConfig::DifficultyMin,
                                                          GameConfig::DifficultyMax, kSeriTimeEasy, kSeriTimeHard));
}

}  // namespace ruvo
