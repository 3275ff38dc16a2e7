// Every game's configuration reads the base fields and its own, by exact member name.
#include <gtest/gtest.h>

#include "games/breakout/BreakoutGameConfig.h"
#include "games/desert/DesertGameConfig.h"
#include "games/drone/DroneGameConfig.h"
#include "games/jungle/JungleGameConfig.h"
#include "games/memory/MemoryGameConfig.h"
#include "games/rugby/RugbyGameConfig.h"
#include "games/scuba/ScubaGameConfig.h"
#include "games/smoothie/SmoothieGameConfig.h"
#include "games/surf/SurfGameConfig.h"

namespace ruvo {
namespace {

// Reads JSON text into the configuration type of each game with ReadJsonRecord and compares the
// resulting fields. The typed suite repeats the shared checks for all the listed types, and the
// plain tests cover fields that only some games have. A missing field keeps its default, while a
// value of the wrong type throws MalformedInput for the whole record. A new game's type has to be
// added to the Configs list to get the shared checks.
template <class Config>
class EveryGameConfig : public ::testing::Test {};
using Configs = ::testing::Types<BreakoutGameConfig, DesertGameConfig, DroneGameConfig, JungleGameConfig,
                                 MemoryGameConfig, RugbyGameConfig, ScubaGameConfig, SmoothieGameConfig,
                                 SurfGameConfig>;
TYPED_TEST_SUITE(EveryGameConfig, Configs);

TYPED_TEST(EveryGameConfig, ReadsTheBaseFieldsAndItsDifficultyUnclamped) {
    // 12.5 must come back unchanged, so limiting the difficulty to a range is left to the code
    // that uses it. The numbers here are exact in binary, which is why plain equality works on
    // floats.
    const auto config = ReadJsonRecord<TypeParam>(
        R"({"durationSec": 60, "trainingType": "PLAIN", "setConfigs": [{"target": 50}], "difficulty": 12.5})");
    EXPECT_EQ(config.durationSec, 60.0f);
    EXPECT_EQ(config.trainingType, "PLAIN");
    ASSERT_EQ(config.setConfigs.size(), 1u);
    EXPECT_EQ(config.setConfigs[0].target, 50.0f);
    EXPECT_EQ(config.difficulty, 12.5f);
    EXPECT_EQ(ReadJsonRecord<TypeParam>("{}").difficulty, 0.0f);
    EXPECT_THROW(ReadJsonRecord<TypeParam>(R"({"difficulty": "hard"})"), MalformedInput);
}

TEST(GameConfigs, TheTwoChannelGamesReadTheirDistributions) {
    const char* json = R"({"distributionLeft": 0.25, "distributionRight": 0.75})";
    // Generic because the configurations are separate types: it compiles for a type only if that
    // type has both members. The two values differ, so swapped sides would be noticed.
    const auto check = [](const auto& config) {
        EXPECT_EQ(config.distributionLeft, 0.25f);
        EXPECT_EQ(config.distributionRight, 0.75f);
    };
    check(ReadJsonRecord<BreakoutGameConfig>(json));
    check(ReadJsonRecord<DroneGameConfig>(json));
    check(ReadJsonRecord<JungleGameConfig>(json));
    check(ReadJsonRecord<RugbyGameConfig>(json));
    check(ReadJsonRecord<SurfGameConfig>(json));
}

TEST(GameConfigs, TheGamesReadTheirOwnTexts) {
    const auto drone = ReadJsonRecord<DroneGameConfig>(R"({"spawnPattern": "CIRCLE", "platformSensorType": "PRISMS"})");
    EXPECT_EQ(drone.spawnPattern, "CIRCLE");
    EXPECT_EQ(drone.platformSensorType, "PRISMS");

    const auto jungle = ReadJsonRecord<JungleGameConfig>(
        R"({"orientationType": "BOTH", "gameMode": "SINGLE", "setSides": ["LEFT", null, "RIGHT"]})");
    EXPECT_EQ(jungle.orientationType, "BOTH");
    EXPECT_EQ(jungle.gameMode, "SINGLE");
    // A null entry is kept as an empty one instead of being skipped, so later entries hold their
    // position: "RIGHT" stays at index 2. A number in the list is not treated like null and
    // rejects the record.
    EXPECT_EQ(jungle.setSides, (std::vector<OptionalText>{"LEFT", std::nullopt, "RIGHT"}));
    EXPECT_THROW(ReadJsonRecord<JungleGameConfig>(R"({"setSides": ["LEFT", 1]})"), MalformedInput);

    EXPECT_EQ(ReadJsonRecord<MemoryGameConfig>(R"({"platformSensorType": "PLATES"})").platformSensorType, "PLATES");
    EXPECT_EQ(ReadJsonRecord<RugbyGameConfig>(R"({"orientationType": "VERTICAL"})").orientationType, "VERTICAL");
}

TEST(GameConfigs, ScubaMovesUpOnlyForTheExactTop) {
    using Row = std::pair<const char*, bool>;
    // The comparison is case-sensitive, and anything but "TOP" means not up. Null and a missing
    // field are both accepted and give the same answer, so neither throws.
    for (const auto& [json, up] : {Row{R"({"direction": "TOP"})", true}, Row{R"({"direction": "top"})", false},
                                   Row{R"({"direction": "DOWN"})", false}, Row{R"({"direction": null})", false},
                                   Row{"{}", false}}) {
        const auto scuba = ReadJsonRecord<ScubaGameConfig>(json);
        // Asked through MoveDirectionSupport, so the check covers the answer given to code that
        // knows just that interface.
        EXPECT_EQ(static_cast<const MoveDirectionSupport&>(scuba).IsMoveDirectionUp(), up) << json;
    }
}

}  // namespace
}  // namespace ruvo
