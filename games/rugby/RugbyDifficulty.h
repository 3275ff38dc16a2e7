// RugbyDifficulty: what the configured difficulty makes of a Rugby match. Each value is read at
// the difficulty truncated to a whole level (9.9 plays as 9) and mapped linearly, clamped, from
// the levels 1..10 (the balls) or 4..10 (the opponents) onto its range.
#pragma once

namespace ruvo::rugby_difficulty {

/// Opponents run from this difficulty on (the untruncated one).
inline constexpr float kMinimumForEnemies = 4.0f;
/// From this difficulty on they come as squads.
inline constexpr float kMinimumForSquads = 7.0f;
inline constexpr float kMinSpeed = 0.5f;
inline constexpr float kMaxSpeed = 1.4f;
inline constexpr float kMaxBallStayTime = 6.0f;
inline constexpr float kMinBallStayTime = 1.0f;

/// The least factor of a catch: 1 at level 1 down to 0.2 at level 10. Computed in double and
/// rounded once, so the table's values reach the scoring exactly (0.2 scores 5 of 25).
float MinCollectOnTimeFactor(float difficulty);
/// Seconds between two balls: 8.5 down to 3.5.
float SpawnBallEverySeconds(float difficulty);
/// Seconds a landed ball stays catchable: 6 down to 1.
float BallStayTime(float difficulty);
/// Opponents' speed, units per second: 0.5 at level 4 up to 1.4 at 10.
float EnemySpeed(float difficulty);
/// Places left out of a squad: 6 at level 4 down to 1, whole.
int EnemiesToSkip(float difficulty);
/// Whole seconds between two opponent spawns: 10 at level 4 down to 3.
float EnemySpawnEverySeconds(float difficulty);

}  // namespace ruvo::rugby_difficulty
