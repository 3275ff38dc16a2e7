/*
 * Turns a difficulty into match values in steps: Level drops the fraction, a helper scales the
 * level over the range of the balls or of the opponents, and the public functions supply the two
 * ends. MinCollectOnTimeFactor uses Level too but does its own arithmetic in double.
 */
#include "games/rugby/RugbyDifficulty.h"

#include <algorithm>
#include <cmath>

#include "input/RangeTransformer.h"

namespace ruvo::rugby_difficulty {
namespace {

constexpr float kDifficultyMin = 1.0f;
constexpr float kDifficultyMax = 10.0f;

// The whole level; a difficulty that is not a number plays as the easiest.
float Level(float difficulty) { return std::isfinite(difficulty) ? std::trunc(difficulty) : kDifficultyMin; }

float OverBallLevels(float difficulty, float atEasiest, float atHardest) {
    return RangeTransformer::TransformRange(Level(difficulty), kDifficultyMin, kDifficultyMax, atEasiest, atHardest);
}

float OverEnemyLevels(float difficulty, float atEasiest, float atHardest) {
    return RangeTransformer::TransformRange(Level(difficulty), kMinimumForEnemies, kDifficultyMax, atEasiest, atHardest);
}

}  // namespace

float MinCollectOnTimeFactor(float difficulty) {
    // Clamped by hand, as this value bypasses the helpers. Level 7 gives 1 - 0.8 × 6 / 9 = 0.467.
    const double level = std::clamp(static_cast<double>(Level(difficulty)), 1.0, 10.0);
    return static_cast<float>(1.0 + (0.2 - 1.0) * (level - 1.0) / 9.0);
}

float SpawnBallEverySeconds(float difficulty) { return OverBallLevels(difficulty, 8.5f, 3.5f); }

float BallStayTime(float difficulty) { return OverBallLevels(difficulty, kMaxBallStayTime, kMinBallStayTime); }

float EnemySpeed(float difficulty) { return OverEnemyLevels(difficulty, kMinSpeed, kMaxSpeed); }

// The cast cuts the fraction: level 7 maps to 3.5 and leaves out 3 places.
int EnemiesToSkip(float difficulty) { return static_cast<int>(OverEnemyLevels(difficulty, 6.0f, 1.0f)); }

// Level 7 maps to 6.7 and so plays as 6 seconds.
float EnemySpawnEverySeconds(float difficulty) { return std::trunc(OverEnemyLevels(difficulty, 10.0f, 3.4f)); }

}  // namespace ruvo::rugby_difficulty
