/*
 * Checks two links between the host and the games: the lookup between game types and scene names,
 * and the texts sent when the pause state changes. The lookups run in both directions over a small
 * route table passed in by the caller. The pause test attaches a bridge that stores each message,
 * then compares what arrived.
 */
#include <gtest/gtest.h>

#include <array>

#include "host/GameRoute.h"
#include "host/ReactNativeCom.h"
#include "platform/Engine.h"

namespace ruvo {
namespace {

// Two games' routes; the host's own assessments have none and so are no game type here.
constexpr std::array<GameRoute, 2> kRoutes{{
    {"KANGAROO_SURFING", "SurfGame"},
    {"DRONE", "DroneGame"},
}};

TEST(GameRoute, MapsBothWaysExactlyAndCaseSensitively) {
    for (const GameRoute& route : kRoutes) {
        EXPECT_EQ(SceneOf(kRoutes, route.gameType), route.sceneName);
        EXPECT_EQ(GameTypeOf(kRoutes, route.sceneName), route.gameType);
    }
    // Near misses in case, length and spacing, and a scene name given as a game type, all find
    // nothing.
    for (std::string_view unknown : {"kangaroo_surfing", "SURF", "SurfGame", "", " DRONE",
                                     "BALANCE_ASSESSMENT", "STRENGTH_ASSESSMENT", "JUMP_ASSESSMENT"})
        EXPECT_EQ(SceneOf(kRoutes, unknown), std::nullopt) << unknown;
    for (std::string_view unknown : {"surfgame", "KANGAROO_SURFING", "", "Startup"})
        EXPECT_EQ(GameTypeOf(kRoutes, unknown), std::nullopt) << unknown;
    // An empty table is allowed and simply has no match.
    EXPECT_EQ(SceneOf({}, "DRONE"), std::nullopt);
}

struct Recorder : HostBridge {
    std::vector<std::string> sent;
    // Copies the text, since the view is good only during the call.
    void Send(std::string_view message) override { sent.emplace_back(message); }
};

TEST(ReactNativeCom, PauseStateChangedNamesTheNewState) {
    Engine engine;
    // The test keeps its own share of the bridge so it can read the messages afterwards.
    auto recorder = std::make_shared<Recorder>();
    engine.AttachBridge(recorder);
    ReactNativeCom::PauseStateChanged(engine, true);
    ReactNativeCom::PauseStateChanged(engine, false);
    EXPECT_EQ(recorder->sent, (std::vector<std::string>{"GamePaused", "GameUnpaused"}));
}

}  // namespace
}  // namespace ruvo
