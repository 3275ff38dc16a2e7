// The entry object: the calls each game publishes, and errors dropped with nothing changed.
#include <gtest/gtest.h>

#include "tests/entry/ProbeGame.h"

namespace ruvo::testing {
namespace {

// Keeps the order in which the manager lists its methods, so comparing the result checks order and
// extra names too.
std::vector<std::string> Published(const GameManager& manager) {
    std::vector<std::string> names;
    for (const HostMethod& m : manager.HostMethods()) names.emplace_back(m.name);
    return names;
}

TEST(GameManager, PublishesInitAndStartAndExactlyTheCallsOfItsGame) {
    using V = std::vector<std::string>;
    struct Case {
        EntryCalls calls;
        V published;
    };
    // initGame and startGame are published whatever flags are given. Training adds seven names,
    // which come after setForce and before startNextSet.
    const Case cases[] = {
        {EntryCalls::PlatformForces, {"initGame", "startGame", "setPlatformForces"}},  // Surf, Breakout
        {EntryCalls::SingleForce | EntryCalls::NextSet, {"initGame", "startGame", "setForce", "startNextSet"}},
        {EntryCalls::SingleForce | EntryCalls::Training | EntryCalls::NextSet,
         {"initGame", "startGame", "setForce", "setIsometryIsOnTargetTrue", "setIsometryIsOnTargetFalse",
          "setIsometrySuccessRate", "setTempoIsOnTargetTrue", "setTempoIsOnTargetFalse", "setTempoSuccessRate",
          "setRepCycleHappened", "startNextSet"}},
    };
    for (const Case& c : cases) {
        ProbeGame game(c.calls);
        EXPECT_EQ(Published(*game.manager), c.published);
    }
    ProbeGame surf(EntryCalls::PlatformForces);
    // A call the game does not publish is answered NoSuchMethod. One that is published but dropped
    // is answered Handled, as the tests below expect.
    EXPECT_EQ(surf.Call("setForce", "12").outcome, CallResult::Outcome::NoSuchMethod);
    EXPECT_EQ(surf.Call("startNextSet").outcome, CallResult::Outcome::NoSuchMethod);
}

TEST(GameManager, AtCreationTheThemeIsSilencedAndTheMenuShows) {
    ProbeGame game;
    EXPECT_FALSE(game.theme.isPlaying());
    EXPECT_TRUE(ProbeGame::Shown(*game.screens.uiHelper->menuUI));
    EXPECT_FALSE(ProbeGame::Shown(*game.screens.matchUI));
}

TEST(GameManager, InitGameAnswersAndAFailingBridgeIsDropped) {
    ProbeGame game;
    EXPECT_TRUE(game.Call("initGame").Ok());
    EXPECT_EQ(game.host->Take(), std::vector<std::string>{"GameInitialized"});
    auto failing = std::make_shared<RecordingBridge>(game.engine);
    failing->failing = true;
    game.engine.AttachBridge(failing);
    // The bridge fails on the answer, yet the host's call still counts as Handled: the error ends
    // inside the entry object.
    EXPECT_EQ(game.Call("initGame").outcome, CallResult::Outcome::Handled);
}

TEST(GameManager, CallsBeforeStartGameAreDroppedWithoutEffect) {
    ProbeGame game;
    for (const char* method : {"setPlatformForces", "setForce", "startNextSet", "setRepCycleHappened"})
        EXPECT_EQ(game.Call(method, "{}").outcome, CallResult::Outcome::Handled) << method;
    // "{}" is not a number, so the setForce in the loop could have been dropped for its text
    // alone. A readable 3 shows that it is the missing match that stops it.
    game.Call("setForce", "3");
    EXPECT_TRUE(game.player->moves.empty());
    EXPECT_TRUE(game.host->Take().empty());
    EXPECT_TRUE(game.controller->hooks.empty());
}

TEST(GameManager, AConfigurationThatIsNotJsonStartsNothingAfterGameStarted) {
    ProbeGame game;
    // Text that is not JSON, JSON that is not an object, a duration given as a string, and nothing
    // at all. Each still gets "GameStarted", because that is sent before the configuration is
    // read.
    for (const char* bad : {"not json", "[1]", R"({"durationSec": "30"})", ""}) {
        game.Call("startGame", bad);
        EXPECT_EQ(game.host->Take(), std::vector<std::string>{"GameStarted"}) << bad;
    }
    EXPECT_FALSE(game.player->acceptInputs);
    EXPECT_FALSE(game.match.started());
    EXPECT_TRUE(ProbeGame::Shown(*game.screens.uiHelper->menuUI));
    EXPECT_FALSE(game.theme.isPlaying());
}

TEST(GameManager, WhenGameStartedCannotBeSentTheGameDoesNotStart) {
    ProbeGame game;
    auto failing = std::make_shared<RecordingBridge>(game.engine);
    failing->failing = true;
    game.engine.AttachBridge(failing);
    // The configuration is a good one, so only the failed "GameStarted" can keep the match from
    // starting.
    game.StartGame(1);
    EXPECT_FALSE(game.match.started());
    EXPECT_TRUE(game.controller->hooks.empty());
}

TEST(GameManager, ACallAskedToLogWritesTheErrorItDropsAndTheOthersStaySilent) {
    // The third argument names the calls whose errors are logged, here startGame alone. The bad
    // setForce below is dropped without a line, which leaves exactly one.
    ProbeGame game(EntryCalls::SingleForce, {}, EntryCalls::Start);
    game.Call("startGame", "not json");
    game.Call("setForce", "twelve");
    EXPECT_EQ(game.host->Take(), std::vector<std::string>{"GameStarted"});
    ASSERT_EQ(game.logged.size(), 1u);
    EXPECT_TRUE(game.logged[0].starts_with("ProbeManager: ")) << game.logged[0];
}

TEST(GameManager, AGameOwnSingleForceRunsBeforeTheMatchAndAfterItsEnd) {
    // With ownSingleForce the controller's SingleForce override keeps the value itself and does
    // not call the template's version. The manager therefore hands setForce on at any time, and it
    // is the template's version that ignores it outside a match.
    ProbeGame game(EntryCalls::SingleForce, {.sets = false, .ownSingleForce = true});
    game.Call("setForce", "1");
    game.StartGame(1, 1.0f);
    game.RunUntil(1.5, 1.0 / 60);
    ASSERT_EQ(game.Heads(), (std::vector<std::string>{"GameStarte", "GameEnded_"}));
    game.Call("setForce", "2");
    EXPECT_EQ(game.controller->forces, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_TRUE(game.player->moves.empty());
}

TEST(GameManager, ArgumentsReachThePlayerAndMalformedOnesAreIgnored) {
    ProbeGame game;
    game.StartGame(1);
    game.Call("setPlatformForces", R"({"first": 3, "second": 1})");
    game.Call("setPlatformForces", R"({"first": "3"})");
    game.Call("setPlatformForces", "{");
    game.Call("setForce", "12.5");
    game.Call("setForce", "12,5");  // the comma groups digits under "en-US"
    game.Call("setForce", "twelve");
    game.Call("setForce", "NaN");
    // Seven calls leave three moves. "12,5" arrives as 125, while the string "3", the cut-off "{",
    // "twelve" and "NaN" leave no entry, not even a zero force.
    EXPECT_EQ(game.player->moves, (std::vector<std::string>{"forces 3 1", "force 12.5", "force 125"}));
}

TEST(GameManager, TrainingCallsReachTheTrainingOrAreDroppedInAGameWithout) {
    ProbeGame trained(EntryCalls::Training, {.training = true});
    trained.StartGame(1);
    for (const char* m : {"setIsometryIsOnTargetTrue", "setIsometryIsOnTargetFalse", "setTempoIsOnTargetTrue",
                          "setTempoIsOnTargetFalse", "setRepCycleHappened"})
        trained.Call(m);
    trained.Call("setIsometrySuccessRate", "87.5");
    trained.Call("setTempoSuccessRate", "40");
    // Not a number, so it must leave no entry: the list below ends with the rate of 40.
    trained.Call("setTempoSuccessRate", "forty");
    EXPECT_EQ(trained.controller->training.heard,
              (std::vector<std::string>{"isometry true", "isometry false", "tempo true", "tempo false", "rep",
                                        "isometry rate 87.5", "tempo rate 40"}));

    // This game publishes the training calls but has no training of its own, so the controller
    // falls back to the template's Training(), and the call is still Handled.
    ProbeGame untrained(EntryCalls::Training);
    untrained.StartGame(1);
    EXPECT_EQ(untrained.Call("setRepCycleHappened").outcome, CallResult::Outcome::Handled);
}

}  // namespace
}  // namespace ruvo::testing
