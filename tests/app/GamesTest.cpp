// `ruvo games`: one row per game of the catalogue with its scene, entry object and calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Games.h"

namespace ruvo::app {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(GamesListing, HasAHeadingAndARowForEachGameInCatalogueOrder) {
    const std::vector<std::string> lines = GamesListing();
    ASSERT_EQ(lines.size(), 1 + kGames.size());
    EXPECT_THAT(lines[0], ContainsRegex("^GAME TYPE +SCENE +ENTRY OBJECT +CALLS$"));
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        const GameDescriptor& game = kGames[i];
        const std::string& row = lines[i + 1];
        EXPECT_THAT(row, StartsWith(std::string(game.gameType) + " "));
        EXPECT_THAT(row, HasSubstr(" " + std::string(game.sceneName) + " "));
        EXPECT_THAT(row, HasSubstr(" " + std::string(game.entryObject) + " "));
        // The calls column says what the entry object publishes, or that there is none yet.
        const std::optional<std::vector<std::string>> calls = EntryCalls(game);
        if (!calls) {
            EXPECT_THAT(row, HasSubstr("(none yet: the scene has no " + std::string(game.entryObject) + ")"));
        } else {
            for (const std::string& call : *calls) EXPECT_THAT(row, HasSubstr(call));
        }
    }
}

TEST(GamesListing, ColumnsLineUp) {
    const std::vector<std::string> lines = GamesListing();
    const std::size_t scene = lines[0].find("SCENE");
    const std::size_t entry = lines[0].find("ENTRY OBJECT");
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        EXPECT_EQ(lines[i + 1].find(kGames[i].sceneName), scene) << lines[i + 1];
        EXPECT_EQ(lines[i + 1].find(kGames[i].entryObject, scene), entry) << lines[i + 1];
    }
}

}  // namespace
}  // namespace ruvo::app
