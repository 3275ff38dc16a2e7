// The entry object every scene ends with: named as the host calls it, wired before it wakes, and
// handing the host's calls on to the scene's pieces.
#include "entry/EntryObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entry/ProbeGame.h"

namespace ruvo::testing {
namespace {

// Adds a second entry object to a ProbeGame scene and drives it through the engine by its own
// object name, so the scene's ProbeManager stays out of the way. The probe notes during Awake
// whether its references were set. The test then compares those references with the scene's
// objects and follows startGame and setForce through to the host, controller and player.
struct EntryProbe : GameManagerOf<TestConfig> {
    static constexpr const char* kObjectName = "EntryProbe";
    EntryProbe() : GameManagerOf(EntryCalls::SingleForce) {}

    bool wokeWired = false;

protected:
    void Awake() override {
        // Sampled before the base Awake runs, so the flag shows the state the object woke in and
        // nothing the base might do.
        wokeWired = ArenaTransform && playerController && gameController && uiHelper && audioController;
        GameManager::Awake();
    }
};

TEST(EntryObject, IsARootNamedForTheHostWiredBeforeItWakesAndPassesCallsOn) {
    ProbeGame game;
    Arena& arena = *game.engine.FindObjectOfType<Arena>();
    EntryProbe& entry = AddEntryObject<EntryProbe>(
        game.engine, {.arena = arena, .player = *game.player, .controller = *game.controller,
                      .uiHelper = *game.screens.uiHelper, .audio = game.audio});

    EXPECT_EQ(game.engine.FindObject("EntryProbe"), &entry.gameObject());
    EXPECT_EQ(entry.transform().Parent(), nullptr);
    EXPECT_TRUE(entry.wokeWired);
    EXPECT_EQ(entry.ArenaTransform.Get(), &arena);
    EXPECT_EQ(entry.playerController.Get(), game.player);
    EXPECT_EQ(entry.gameController.Get(), game.controller);
    EXPECT_EQ(entry.uiHelper.Get(), game.screens.uiHelper);
    EXPECT_EQ(entry.audioController.Get(), &game.audio);

    ASSERT_TRUE(game.engine.Call("EntryProbe", "startGame", R"({"durationSec": 1, "setConfigs": [{"target": 10}]})").Ok());
    EXPECT_EQ(game.host->Take(), std::vector<std::string>{"GameStarted"});
    EXPECT_EQ(game.controller->hooks, std::vector<std::string>{"start pieces"});
    EXPECT_TRUE(game.engine.Call("EntryProbe", "setForce", "12").Ok());
    // ProbePlayer records a move only while acceptInputs is set, so this also shows that startGame
    // switched input on.
    EXPECT_FALSE(game.player->moves.empty());
}

}  // namespace
}  // namespace ruvo::testing
