/*
 * Checks the names shared with the host app: game types are looked up to scene names and back, and
 * a change of pause state is sent as a fixed message. The messages are caught by a recording
 * bridge attached to the engine.
 */
#include <gtest/gtest.h>

#include "host/GameType.h"
#include "host/ReactNativeCom.h"
#include "platform/Engine.h"

namespace ruvo {
namespace {

// Lookups match the whole name exactly. A leading space, another case or an empty name gives
// nullopt instead of a near match.
TEST(GameType, TheCatalogueMapsBothWaysExactlyAndCaseSensitively) {
    for (const GameEntry& game : kGames) {
        EXPECT_EQ(GameType::GetSceneName(game.gameType), game.sceneName);
        EXPECT_EQ(GameScenes::GetGameType(game.sceneName), game.gameType);
    }
    EXPECT_EQ(GameType::GetSceneName(GameType::SURFING), GameScenes::SurfSceneName);
    EXPECT_EQ(GameType::GetSceneName(GameType::DRONE), "DroneGame");
    for (std::string_view unknown : {"kangaroo_surfing", "SURF", "SurfGame", "", " DRONE",
                                     "BALANCE_ASSESSMENT", "STRENGTH_ASSESSMENT", "JUMP_ASSESSMENT"})
        EXPECT_EQ(GameType::GetSceneName(unknown), std::nullopt) << unknown;
    for (std::string_view unknown : {"surfgame", "KANGAROO_SURFING", "", "Startup"})
        EXPECT_EQ(GameScenes::GetGameType(unknown), std::nullopt) << unknown;
}

struct Recorder : HostBridge {
    std::vector<std::string> sent;
    // The message is only a view, so it is copied to outlast the call.
    void Send(std::string_view message) override { sent.emplace_back(message); }
};

TEST(ReactNativeCom, PauseStateChangedNamesTheNewState) {
    Engine engine;
    auto recorder = std::make_shared<Recorder>();
    engine.AttachBridge(recorder);
    ReactNativeCom::PauseStateChanged(engine, true);
    ReactNativeCom::PauseStateChanged(engine, false);
    EXPECT_EQ(recorder->sent, (std::vector<std::string>{"GamePaused", "GameUnpaused"}));
}

}  // namespace
}  // namespace ruvo
