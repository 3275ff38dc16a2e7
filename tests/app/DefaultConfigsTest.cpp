// The configurations a play starts each game with by default: one for every game of the
// catalogue, and for each game with a record below, read by it to the values meant, every
// member one the record reads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "app/DefaultConfigs.h"
#include "games/Catalog.h"
#include "games/breakout/BreakoutGameConfig.h"
#include "games/desert/DesertGameConfig.h"
#include "games/drone/DroneGameConfig.h"
#include "games/jungle/JungleGameConfig.h"
#include "games/memory/MemoryGameConfig.h"
#include "games/rugby/RugbyGameConfig.h"
#include "games/scuba/ScubaGameConfig.h"
#include "games/smoothie/SmoothieGameConfig.h"
#include "games/surf/SurfGameConfig.h"

namespace ruvo::app {
namespace {

void ExpectBase(const DifficultyGameConfig& config) {
    EXPECT_EQ(config.durationSec, 30.0f);
    EXPECT_FALSE(config.isActivity);
    EXPECT_EQ(config.trainingType, "PLAIN");
    ASSERT_EQ(config.setConfigs.size(), 1u);
    EXPECT_EQ(config.setConfigs[0].target, 10.0f);
    EXPECT_EQ(config.setConfigs[0].errorMargin, 0.1f);
    EXPECT_EQ(config.difficulty, 5.0f);
}

void ExpectEvenlyShared(const DistributionGameConfig& config) {
    EXPECT_EQ(config.distributionLeft, 0.8f);  // shares of the half width
    EXPECT_EQ(config.distributionRight, 0.8f);
}

// Reads `text` with the record of one game and checks what it holds; throws MalformedInput as
// the record does.
struct GameRecord {
    std::string_view gameType;
    std::function<void(std::string_view text, bool check)> read;
};

template <class Config>
std::function<void(std::string_view, bool)> Reader(std::function<void(const Config&)> expect) {
    return [expect](std::string_view text, bool check) {
        const Config config = ReadJsonRecord<Config>(text);
        if (check) expect(config);
    };
}

const GameRecord kRecords[] = {
    {kBreakoutGame.gameType, Reader<BreakoutGameConfig>([](const auto& c) {
         ExpectBase(c);
         ExpectEvenlyShared(c);
     })},
    {kDesertGame.gameType, Reader<DesertGameConfig>([](const auto& c) { ExpectBase(c); })},
    {kDroneGame.gameType, Reader<DroneGameConfig>([](const auto& c) {
         ExpectBase(c);
         ExpectEvenlyShared(c);
         EXPECT_EQ(c.platformSensorType, "PLATES");
         EXPECT_EQ(c.spawnPattern, "RANDOM") << "without a pattern the sky stays empty";
     })},
    {kJungleGame.gameType, Reader<JungleGameConfig>([](const auto& c) {
         ExpectBase(c);
         ExpectEvenlyShared(c);
         EXPECT_EQ(c.orientationType, "HORIZONTAL");
         EXPECT_EQ(c.platformSensorType, "PLATES");
         EXPECT_EQ(c.gameMode, std::nullopt) << "the game's own choice";
         EXPECT_EQ(c.setSides, std::vector<OptionalText>{"NONE"}) << "one side for the one set";
     })},
    {kMemoryGame.gameType, Reader<MemoryGameConfig>([](const auto& c) {
         ExpectBase(c);
         EXPECT_EQ(c.platformSensorType, "PLATES");
     })},
    {kRugbyGame.gameType, Reader<RugbyGameConfig>([](const auto& c) {
         ExpectBase(c);
         ExpectEvenlyShared(c);
         EXPECT_EQ(c.orientationType, "HORIZONTAL");
         EXPECT_EQ(c.platformSensorType, "PLATES");
     })},
    {kScubaGame.gameType, Reader<ScubaGameConfig>([](const auto& c) {
         ExpectBase(c);
         EXPECT_TRUE(c.IsMoveDirectionUp());
     })},
    {kSmoothieGame.gameType, Reader<SmoothieGameConfig>([](const auto& c) { ExpectBase(c); })},
    {kSurfGame.gameType, Reader<SurfGameConfig>([](const auto& c) {
         ExpectBase(c);
         ExpectEvenlyShared(c);
     })},
};

TEST(DefaultConfig, EachGameHasAnObjectAndOnlyTheCataloguesGamesHaveOne) {
    for (const GameDescriptor& game : kGames) {
        SCOPED_TRACE(game.gameType);
        const std::optional<std::string> config = DefaultConfig(game.gameType);
        ASSERT_TRUE(config);
        EXPECT_TRUE(nlohmann::json::parse(*config).is_object());
    }
    for (std::string_view other : {"", "kangaroo_surfing", "BALANCE_ASSESSMENT"})
        EXPECT_EQ(DefaultConfig(other), std::nullopt) << other;
}

TEST(DefaultConfig, IsReadByItsGamesRecordToTheValuesMeant) {
    for (const GameRecord& record : kRecords) {
        SCOPED_TRACE(record.gameType);
        const std::optional<std::string> config = DefaultConfig(record.gameType);
        ASSERT_TRUE(config);
        record.read(*config, true);
    }
}

TEST(DefaultConfig, HoldsOnlyMembersItsGameReads) {
    // A record ignores members it does not know, so a misspelt one would pass unseen; each
    // member, given a value of no type any field takes, must make the game's record refuse it.
    for (const GameRecord& record : kRecords) {
        const nlohmann::json config = nlohmann::json::parse(DefaultConfig(record.gameType).value());
        for (const auto& member : config.items()) {
            SCOPED_TRACE(std::string(record.gameType) + "." + member.key());
            nlohmann::json spoilt = config;
            spoilt[member.key()] = nlohmann::json::object({{"spoilt", true}});
            EXPECT_THROW(record.read(spoilt.dump(), false), MalformedInput);
        }
    }
}

}  // namespace
}  // namespace ruvo::app
