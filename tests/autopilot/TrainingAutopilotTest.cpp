// The single-force training pilot's arithmetic: a swimmer passes under an enemy when his item is
// below it and over it otherwise, a runner always goes over; the force for a height follows
// the direction force takes the player.
#include "autopilot/TrainingAutopilot.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo {
namespace {

// At x 0, his body 0.5 above him and 0.5 high either side; an enemy within 3 ahead matters.
constexpr StreamRider kRunner{0.0f, 0.5f, 0.5f, 3.0f, false};
constexpr StreamRider kSwimmer{0.0f, 0.5f, 0.5f, 3.0f, true};

TEST(TrainingAutopilotPlan, ASwimmerPassesOnTheSideOfHisItemARunnerAlwaysGoesOver) {
    // The enemy at y 0, 0.4 either side: clear over means body bottom at 0.4 + 0.3, under body
    // top at −0.4 − 0.3.
    const std::vector<StreamRunner> enemy{{1.0f, 0.0f, 0.4f}};
    const std::vector<StreamRunner> itemBelow{{2.0f, -2.0f, 0.2f}};
    const std::vector<StreamRunner> itemAbove{{2.0f, 2.0f, 0.2f}};
    const std::vector<StreamRunner> itemLevel{{2.0f, -0.1f, 0.2f}};
    const struct {
        const StreamRider& rider;
        const std::vector<StreamRunner>& items;
        float y;
    } cases[] = {
        {kSwimmer, itemBelow, -2.5f},           // his item is already clear below
        {kSwimmer, itemLevel, -1.2f - 0.5f},    // body top under the enemy's bottom with room
        {kSwimmer, itemAbove, 1.5f},            // his item is already clear above
        {kRunner, itemBelow, 1.2f - 0.5f},      // jumps: body bottom over the enemy's top
        {kRunner, itemLevel, 1.2f - 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rider.mayPassUnder ? "swimmer" : "runner");
        const std::optional<float> y = PlanStreamY(c.rider, c.items, enemy);
        ASSERT_TRUE(y.has_value());
        EXPECT_NEAR(*y, c.y, 1e-5f) << "item at " << c.items[0].y;
    }
    const std::vector<StreamRunner> behind{{-1.0f, 0.0f, 0.4f}};
    EXPECT_FLOAT_EQ(*PlanStreamY(kSwimmer, itemLevel, behind), -0.6f) << "an enemy passed is no matter";
    EXPECT_NEAR(*PlanStreamY(kSwimmer, {}, enemy), 0.7f, 1e-5f) << "with no item he goes over";
}

TEST(TrainingAutopilotPlan, TheForceForAHeightFollowsTheDirection) {
    const TrainedPlayer up{.atNoForce = -6.5f, .atFullForce = 6.5f};
    const TrainedPlayer down{.atNoForce = 6.5f, .atFullForce = -6.5f};
    const struct {
        const TrainedPlayer& player;
        float y, force;
    } cases[] = {{up, -6.5f, 0.0f}, {up, 0.0f, 5.0f},  {up, 6.5f, 10.0f},  {up, 9.0f, 10.0f},
                 {down, 6.5f, 0.0f}, {down, 0.0f, 5.0f}, {down, -6.5f, 10.0f}, {down, 8.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.player.ForceFor(c.y, 10.0f), c.force) << (c.player.atFullForce > 0.0f ? "up" : "down") << " to " << c.y;
}

}  // namespace
}  // namespace ruvo
