// The Desert autopilot: its plan on small fixtures, and a whole match played through the module.
#include <gtest/gtest.h>

#include <vector>

#include "games/desert/DesertAutopilot.h"
#include "training/repcount/RepCountCollectable.h"
#include "tests/games/desert/DesertHost.h"

namespace ruvo::testing {
namespace {

// Ruvo at x −2, his body 1.4 below him, 1 high either side.
constexpr DesertRider kRider{-2.0f, -1.4f, 1.0f, 3.0f};

TEST(DesertAutopilotPlan, HeadsForTheNextItemAndJumpsTheAnimalsAhead) {
    const std::vector<DesertRunner> items{{-3.0f, 2.0f, 0.2f}, {-1.0f, 0.5f, 0.2f}, {0.5f, -1.0f, 0.2f}};
    EXPECT_FLOAT_EQ(*PlanDesertY(kRider, items, {}), 0.5f + 1.4f) << "the first item not yet past him";

    const std::vector<DesertRunner> near{{-0.5f, -3.8f, 0.6f}};
    // Body bottom (y − 1.4 − 1) over the animal's top (−3.2) with room to spare; an item higher
    // than that still wins.
    const std::vector<DesertRunner> low{{-1.0f, -3.0f, 0.2f}};
    EXPECT_NEAR(*PlanDesertY(kRider, low, near), -3.2f + 0.3f + 1.0f + 1.4f, 1e-5f);
    EXPECT_FLOAT_EQ(*PlanDesertY(kRider, items, near), 1.9f);
    const std::vector<DesertRunner> far{{5.0f, -3.8f, 0.6f}};
    EXPECT_FLOAT_EQ(*PlanDesertY(kRider, items, far), 1.9f) << "an animal far ahead waits";
    EXPECT_FALSE(PlanDesertY(kRider, {}, far).has_value());
}

TEST(DesertAutopilot, PlaysAMatchCollectingMostItemsAndDodgingTheAnimals) {
    DesertHost host(13u);
    host.Start(R"({"durationSec": 30, "difficulty": 6, "setConfigs": [{"target": 20}]})");
    host.Autopilot(31.0, true);
    const nlohmann::json stats = host.Report();
    ASSERT_FALSE(stats.is_null());
    EXPECT_GE(stats["CollectAccuracyPercentage"], 80);
    EXPECT_LE(stats["EnemiesHit"], 2);
    EXPECT_GT(stats["MaxSerieCount"], 5);
}

}  // namespace
}  // namespace ruvo::testing

namespace ruvo::testing {
namespace {

// In repetition counting it pushes into the bubble and reports each push once: every burst
// gets exactly one counted repetition, and the target ends the match.
TEST(DesertAutopilot, DoesTheRepetitionsOneReportPerPush) {
    DesertHost host(13u);
    host.Start(R"({"difficulty": 4, "trainingType": "REPCOUNT", "targetReps": 100, "setConfigs": [{"target": 20}]})");
    const RepCountCollectable& bubble = *host.engine().FindObjectOfType<RepCountCollectable>();
    int bursts = 0;
    bool whole = bubble.IsWhole();
    for (int frame = 0; frame < DesertHost::FramesIn(6.0); ++frame) {
        host.Autopilot(DesertHost::kStep);
        bursts += whole && !bubble.IsWhole();
        whole = bubble.IsWhole();
    }
    EXPECT_GE(bursts, 3);
    const int reps = host.Stats().stats().Repetitions();
    EXPECT_LE(reps, bursts);
    EXPECT_GE(reps, bursts - 1) << "only the burst of the last frame may still wait for its report";

    DesertHost done(13u);
    done.Start(R"({"difficulty": 4, "trainingType": "REPCOUNT", "targetReps": 3, "setConfigs": [{"target": 20}]})");
    done.Autopilot(10.0, true);
    ASSERT_EQ(done.CountStartingWith("GameEnded_"), 1);
    EXPECT_EQ(done.Report()["Repetitions"], 3);
}

}  // namespace
}  // namespace ruvo::testing
