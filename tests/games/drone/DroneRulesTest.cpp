// The Drone's number rules: the accuracy's rounding, and the difficulty's interval and lifetime.
#include <gtest/gtest.h>

#include "games/drone/DroneCollectablesController.h"
#include "games/drone/DroneStats.h"

namespace ruvo::testing {
namespace {

// Feeds counts and difficulties straight to the two rules, with no host or running match. The
// cases sit on the edges: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38, and nothing
// spawned gives 0.
TEST(DroneStats, AccuracyRoundsHalfToEvenAndIsNotCapped) {
    struct Case {
        int collected, spawned, percent;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 8, 12}, Case{3, 8, 38}, Case{3, 2, 150}}) {
        DroneStats stats;
        for (int i = 0; i < c.collected; ++i) stats.AddCollected();
        for (int i = 0; i < c.spawned; ++i) stats.AddSpawned();
        EXPECT_EQ(stats.CollectAccuracyPercentage(), c.percent) << c.collected << "/" << c.spawned;
    }
}

TEST(DroneDifficulty, SetsTheIntervalAndLifetimeByItsWholeSteps) {
    struct Case {
        float difficulty, every, lifetime;
    };
    // 5.9 counts as 5, four steps above 1: 10 - 4 × 0.9167 = 6.333 and 10 - 4 × 0.95 = 6.2. 0 and
    // 42 give the values of 1 and 10.
    for (const Case& c : {Case{1, 10.0f, 10.0f}, Case{3, 8.167f, 8.1f}, Case{5.9f, 6.333f, 6.2f}, Case{8, 3.583f, 3.35f},
                          Case{10, 1.75f, 1.45f}, Case{0, 10.0f, 10.0f}, Case{42, 1.75f, 1.45f}}) {
        EXPECT_NEAR(DroneCollectablesController::SpawnEveryFor(c.difficulty), c.every, 1e-3) << c.difficulty;
        EXPECT_NEAR(DroneCollectablesController::LifetimeFor(c.difficulty), c.lifetime, 1e-3) << c.difficulty;
    }
}

}  // namespace
}  // namespace ruvo::testing
