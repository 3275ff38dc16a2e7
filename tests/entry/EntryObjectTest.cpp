// The entry object every scene ends with: named as the host calls it, wired before it wakes, and
// handing the host's calls on to the scene's pieces.
#include "entry/EntryObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entry/ProbeGame.h"

namespace ruvo::testing {
namespace {

struct EntryProbe : GameManagerFor<ProbeTypes> {
    static constexpr const char* kObjectName = "EntryProbe";
    EntryProbe() : GameManagerFor(EntryCalls::SingleForce) {}
};

// The scene's pieces are checked by type where it names them: another game's player (or HUD
// helper, or match) does not make a context of the probe game.
struct OtherPlayer : GamePlayer {};
template <class TPlayer, class TMatch = TestMatch>
concept MakesProbeContext = requires(TMatch& match, TPlayer& player, Arena& arena, UIHelper& ui, AudioController& audio) {
    GameContext<ProbeTypes>({.match = match, .player = player, .arena = arena, .ui = ui, .audio = audio});
};
static_assert(MakesProbeContext<ProbePlayer>);
static_assert(!MakesProbeContext<OtherPlayer>);
static_assert(!MakesProbeContext<GamePlayer>);
static_assert(!MakesProbeContext<ProbePlayer, GameMatch>);

TEST(EntryObject, IsARootNamedForTheHostWiredBeforeItWakesAndPassesCallsOn) {
    ProbeGame game;
    game.audio.PlayMatchTheme();
    Arena& arena = *game.engine.FindObjectOfType<Arena>();
    EntryProbe& entry = AddEntryObject<EntryProbe>(game.engine, *game.controller,
                                                   {.match = game.match,
                                                    .player = *game.player,
                                                    .arena = arena,
                                                    .ui = *game.screens.uiHelper,
                                                    .audio = game.audio});

    EXPECT_EQ(game.engine.FindObject("EntryProbe"), &entry.gameObject());
    EXPECT_EQ(entry.transform().Parent(), nullptr);
    EXPECT_FALSE(game.theme.isPlaying()) << "it woke with the scene's audio controller in reach";

    ASSERT_TRUE(game.engine.Call("EntryProbe", "startGame", R"({"durationSec": 1, "setConfigs": [{"target": 10}]})").Ok());
    EXPECT_EQ(game.host->Take(), std::vector<std::string>{"GameStarted"});
    EXPECT_EQ(game.controller->hooks, std::vector<std::string>{"start pieces"});
    EXPECT_TRUE(game.engine.Call("EntryProbe", "setForce", "12").Ok());
    EXPECT_FALSE(game.player->moves.empty());
}

}  // namespace
}  // namespace ruvo::testing
