// The Jungle autopilot plays a whole match well in every way of steering, as `ruvo play` drives
// it: its calls paced as a person's forces, the module reached only through the host's calls.
#include <gtest/gtest.h>

#include "tests/games/jungle/JungleHost.h"

namespace ruvo::testing {
namespace {

TEST(JungleAutopilot, CatchesNearlyEveryFruitAndDodgesTheEnemiesInEveryWayOfSteering) {
    struct Case {
        const char* mode;
        const char* orientation;
        int accuracy;  // the least expected
    };
    for (const Case c : {Case{"SINGLE_CHANNEL", "HORIZONTAL", 90}, Case{"FORCE_PLATFORMS", "HORIZONTAL", 90},
                         Case{"FORCE_PLATFORMS", "VERTICAL", 90}, Case{"FORCE_PLATFORMS", "BOTH", 90},
                         // Only the height moves: the fruits at the sides are out of his reach.
                         Case{"FORCE_PLATFORMS", "UNKNOWN", 50}, Case{"FORCE_PLATORM_AND_SENS", "BOTH", 90},
                         Case{"FORCE_PLATORM_AND_SENS", "VERTICAL", 90}}) {
        JungleHost host(3u);
        host.Start(fmt::format(R"({{"durationSec": 12, "difficulty": 10, "gameMode": "{}", "orientationType": "{}",)"
                               R"( "platformSensorType": "PRISMS", "setSides": ["RIGHT"], "setConfigs": [{{"target": 30}}]}})",
                               c.mode, c.orientation));
        host.Autopilot(13.0, true);
        const nlohmann::json stats = host.Report();
        ASSERT_FALSE(stats.is_null()) << c.mode << " " << c.orientation;
        EXPECT_GE(stats["collectablesAbleToCollect"].get<int>(), 8) << c.mode << " " << c.orientation;
        EXPECT_GE(stats["CollectAccuracyPercentage"].get<int>(), c.accuracy) << c.mode << " " << c.orientation;
        EXPECT_LE(stats["EnemiesHit"].get<int>(), 1) << c.mode << " " << c.orientation;
    }
}

}  // namespace
}  // namespace ruvo::testing
