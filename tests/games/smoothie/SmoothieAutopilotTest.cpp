// The Smoothie autopilot: the force for a height, and whole matches it plays as the host would.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "autopilot/SendThrottle.h"
#include "games/smoothie/SmoothieAutopilot.h"
#include "tests/games/smoothie/SmoothieHost.h"

namespace ruvo {
namespace {

TEST(SmoothieForce, MapsTheBandOntoNoForceToTheTargetAndRefusesWhatHasNoBand) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(SmoothieForceFor(-3.0f, -3.0f, 3.0f, 10.0f), 0.0f);
    EXPECT_EQ(SmoothieForceFor(3.0f, -3.0f, 3.0f, 10.0f), 10.0f);
    EXPECT_FLOAT_EQ(*SmoothieForceFor(1.5f, -3.0f, 3.0f, 10.0f), 7.5f);
    EXPECT_EQ(SmoothieForceFor(9.0f, -3.0f, 3.0f, 10.0f), 10.0f) << "beyond the band: its end";
    EXPECT_EQ(SmoothieForceFor(0.0f, -3.0f, 3.0f, 0.0f), std::nullopt);
    EXPECT_EQ(SmoothieForceFor(0.0f, 3.0f, 3.0f, 10.0f), std::nullopt);
    EXPECT_EQ(SmoothieForceFor(kNaN, -3.0f, 3.0f, 10.0f), std::nullopt);
}

TEST(SmoothieAutopilot, CatchesEveryFruitAcrossDifficultiesAndSets) {
    for (const char* difficulty : {"1", "5", "10"}) {
        SCOPED_TRACE(difficulty);
        testing::SmoothieHost host(3u);
        host.Start(std::string(R"({"durationSec": 15, "setConfigs": [{"target": 10}, {"target": 35}], "difficulty": )") +
                   difficulty + "}");
        // Half a second more than the 15 s set, so the set has ended before startNextSet is
        // called.
        host.Autopilot(15.5);
        host.Call(host.Manager(), "startNextSet");
        host.Autopilot(15.5, true);
        for (const char* report : {"SetEnded_", "GameEnded_"}) {
            const nlohmann::json stats = host.Report(report);
            ASSERT_TRUE(stats.is_object()) << report;
            // Tells a set in which no fruit reached the line, which also reports accuracy 0, from
            // one with misses.
            EXPECT_GT(stats["collectablesAbleToCollect"], 0) << report;
            EXPECT_EQ(stats["CollectAccuracyPercentage"], 100) << report;
        }
    }
}

TEST(SmoothieAutopilot, PlaysOnlyWhileASetRunsAndAtMostTenTimesASecond) {
    testing::SmoothieHost host;
    host.Autopilot(1.0);
    EXPECT_TRUE(host.AutopilotCallsAt().empty()) << "nothing before the match";
    host.Start(R"({"durationSec": 8, "setConfigs": [{"target": 10}], "difficulty": 5})");
    host.Autopilot(9.0, true);
    const std::vector<double> calls = host.AutopilotCallsAt();
    // With fewer than two calls the loop at the end would compare nothing and pass.
    ASSERT_GE(calls.size(), 3u);
    host.Autopilot(2.0);
    EXPECT_EQ(host.AutopilotCallsAt().size(), calls.size()) << "nothing once it has ended";
    // The 1e-9 absorbs rounding when two doubles are subtracted, so a gap of exactly the interval
    // passes.
    for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i] - calls[i - 1], kSendInterval - 1e-9);
}

}  // namespace
}  // namespace ruvo
