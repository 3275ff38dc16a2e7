// The Drone autopilot plays as a skilled player: it pops nearly every random balloon, and in a
// boss match it pops the charge balloons while keeping clear of the boss, its bombs and guns.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/drone/DroneAutopilot.h"
#include "tests/games/drone/DroneHost.h"

namespace ruvo::testing {
namespace {

int Hits(const DroneHost& host) {
    return static_cast<int>(std::count_if(host.logged.begin(), host.logged.end(), [](const std::string& l) {
        return l == "Hit by BossDrone" || l == "Hit by Bomb" || l.starts_with("Hit by Gun") || l == "Hit by BossShot";
    }));
}

TEST(DroneAutopilot, PopsNearlyEveryRandomBalloon) {
    DroneHost host;
    host.Start(DroneHost::Config("RANDOM", 5, 30));
    host.Autopilot(31.0, true);
    const nlohmann::json stats = host.Report();
    ASSERT_FALSE(stats.is_null());
    EXPECT_GE(stats["baloonsCollected"].get<int>(), 20);
    EXPECT_GE(stats["CollectAccuracyPercentage"].get<int>(), 90);
}

TEST(DroneAutopilot, PopsTheChargeBalloonsAndDodgesTheBoss) {
    // A drone parked at a corner the boss flies to is hit again and again.
    DroneHost idle;
    idle.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 5));
    idle.Fly({-9.5f, -5.0f}, 90.0);
    DroneHost host;
    host.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 5));
    host.Autopilot(90.0);
    EXPECT_LE(host.Hud().BossLife(), 50.0f) << "charge balloons popped";
    EXPECT_LE(Hits(host), 2);
    EXPECT_GT(Hits(idle), 3 * std::max(Hits(host), 1));
}

TEST(DroneAutopilot, PlansAroundThreatsTowardsTheNearestSafeBalloon) {
    const Vec2 half{10.0f, 5.5f};
    const Vec2 baloons[] = {{2.0f, 0.0f}, {-6.0f, 3.0f}};
    EXPECT_EQ(PlanDroneTarget({0.0f, 0.0f}, baloons, {}, half), Vec2(2.0f, 0.0f));
    const DroneThreat bomb[] = {{{2.5f, 0.0f}, {2.5f, 0.0f}, 2.5f}};
    EXPECT_EQ(PlanDroneTarget({0.0f, 0.0f}, baloons, bomb, half), Vec2(-6.0f, 3.0f));
    const DroneThreat beam[] = {{{-10.0f, 0.0f}, {10.0f, 0.0f}, 1.2f}};
    const Vec2 away = PlanDroneTarget({0.0f, 0.0f}, {}, beam, half);
    EXPECT_GE(std::fabs(away.y), 1.2f) << "off the beam's line";
}

}  // namespace
}  // namespace ruvo::testing
