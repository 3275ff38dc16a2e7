// The game controller template: a match from startGame to "GameEnded_", sets and the host's
// startNextSet, the end screen's buttons, and a second startGame on the same objects.
#include <gtest/gtest.h>

#include "tests/entry/ProbeGame.h"

namespace ruvo::testing {
namespace {

using Texts = std::vector<std::string>;

// The clock ends the first set, and the match then stands still until startNextSet. The two sets
// collect 5 and 7, different scores, so each report shows which set's statistics it carries.
TEST(GameController, ATwoSetMatchWaitsForTheHostBetweenSetsAndReportsEachSet) {
    ProbeGame game;
    game.StartGame(2, 1.0f);
    EXPECT_EQ(game.host->Take(), Texts{"GameStarted"});
    EXPECT_TRUE(game.player->acceptInputs);
    EXPECT_TRUE(game.theme.isPlaying());
    EXPECT_TRUE(ProbeGame::Shown(*game.screens.matchUI));
    EXPECT_FALSE(ProbeGame::Shown(*game.screens.uiHelper->menuUI));
    game.handler.Collect(5);

    // RunUntil takes an engine time, not a length. The set lasts 1 second from the start of the
    // game, so 1.0 is the moment it ends.
    game.RunUntil(1.0, 1.0 / 60);
    const Texts first = game.host->Take();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], "SetEnded_" + game.handler.statsPerSet()[0].Stats->ToJson());
    EXPECT_NE(first[0].find(R"("Score":5)"), std::string::npos);
    EXPECT_TRUE(game.Logged(first[0]));
    EXPECT_TRUE(game.Logged("SET ENDED"));
    EXPECT_FALSE(game.player->acceptInputs);
    EXPECT_FALSE(game.theme.isPlaying());
    // ProbeController writes one entry per hook, so this list checks the order as well as the
    // calls: startGame starts the pieces and the set's end pauses them.
    EXPECT_EQ(game.controller->hooks, (Texts{"start pieces", "pause pieces"}));

    // Nothing moves until the host asks for the next set.
    game.Frames(120, 1.0 / 60);
    game.Call("setForce", "3");
    EXPECT_TRUE(game.host->Take().empty());
    // ProbePlayer keeps a force only while acceptInputs is true, so an empty list shows that the 3
    // sent between the sets never moved it.
    EXPECT_TRUE(game.player->moves.empty());

    game.Call("startNextSet");
    EXPECT_EQ(game.match.currentSetIndex(), 1);
    EXPECT_TRUE(game.player->acceptInputs);
    EXPECT_TRUE(game.theme.isPlaying());
    game.handler.Collect(7);
    // The 120 idle frames took the clock about 2 seconds past the first set's end, so the second
    // set's end has to be counted from Now().
    game.RunUntil(game.engine.time().Now() + 1.0, 1.0 / 60);
    const Texts last = game.host->Take();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], "GameEnded_" + game.handler.statsPerSet()[1].Stats->ToJson());
    EXPECT_NE(last[0].find(R"("Score":7)"), std::string::npos) << "the second set's statistics only";
    EXPECT_TRUE(game.Logged("MATCH ENDED"));
    EXPECT_FALSE(game.player->acceptInputs);
    EXPECT_FALSE(game.theme.isPlaying());
    EXPECT_TRUE(ProbeGame::Shown(*game.screens.matchEndUI));
    // The last two entries pin the order at match end. ProbeController writes "after end screen"
    // only if the end screen is already active when the hook runs; otherwise the entry would read
    // "end screen not shown".
    EXPECT_EQ(game.controller->hooks,
              (Texts{"start pieces", "pause pieces", "restart pieces", "clean up", "after end screen"}));
}

TEST(GameController, ASeriesRunningAtASetsEndIsReportedWithThatSetAndEndsThere) {
    // A series of two or more goes into the set's report, as at match end; a series of one is
    // not in the report and never joins the record afterwards.
    struct Case { int collections; std::string series; };
    // Three collections close together make one series of 3, so the counts are [3] and the maximum
    // is 3. A lone collection leaves the counts empty and the maximum 0.
    for (const Case& c : {Case{3, R"("achievedSerieCounts":[3],"MaxSerieCount":3)"},
                          Case{1, R"("achievedSerieCounts":[],"MaxSerieCount":0)"}}) {
        ProbeGame game;
        game.StartGame(2, 1.0f);
        // Collecting halfway through the set leaves the series still open when the set ends at
        // 1.0, which is the case under test.
        game.RunUntil(0.5, 1.0 / 60);
        for (int i = 0; i < c.collections; ++i) game.handler.Collect(5);
        game.RunUntil(1.0, 1.0 / 60);
        const Texts first = game.host->Take();
        // Nothing was taken from the host since startGame, so first[0] is "GameStarted" and
        // first[1] is the set's report.
        ASSERT_EQ(first.size(), 2u) << c.collections;
        EXPECT_NE(first[1].find(c.series), std::string::npos) << first[1];
        // Emptied here so that the check after the wait sees only what the wait itself recorded.
        game.recorder.Take();

        game.Frames(300, 1.0 / 60);  // the host waits longer than the series window
        // The record is written to JSON again and compared with the text already sent. A series
        // closing late, during the 300 frames (5 seconds), would make the two differ.
        EXPECT_EQ("SetEnded_" + game.handler.statsPerSet()[0].Stats->ToJson(), first[1])
            << "the record stays as it was sent";
        EXPECT_TRUE(game.recorder.Take().empty());
        game.Call("startNextSet");
        EXPECT_EQ(game.handler.inTimeCollectionSeriCount(), 0) << c.collections;
        game.handler.Collect(5);
        EXPECT_EQ(game.handler.inTimeCollectionSeriCount(), 1) << "the second set's first series";
    }
}

TEST(GameController, StartNextSetWithNoSetLeftChangesNothingAtAll) {
    ProbeGame game;
    game.StartGame(2, 1.0f);
    game.RunUntil(1.0, 1.0 / 60);
    game.Call("startNextSet");
    // The second set starts at about 1.0 and lasts 1 second, so by 2.5 the match is over.
    game.RunUntil(2.5, 1.0 / 60);
    // Heads cuts each message to ten characters, hence "GameStarte". It also takes the messages
    // from the host, so the empty check at the end covers only the extra startNextSet.
    ASSERT_EQ(game.Heads(), (Texts{"GameStarte", "SetEnded_{", "GameEnded_"}));
    game.controller->hooks.clear();
    const bool themeBefore = game.theme.isPlaying();

    game.Call("startNextSet");
    EXPECT_EQ(game.match.currentSetIndex(), 1);
    EXPECT_EQ(game.theme.isPlaying(), themeBefore);
    EXPECT_FALSE(game.player->acceptInputs);
    EXPECT_TRUE(game.controller->hooks.empty());
    EXPECT_TRUE(game.host->Take().empty());
}

TEST(GameController, StartNextSetDuringARunningSetMovesOnToTheNextSet) {
    ProbeGame game;
    game.StartGame(3, 5.0f);
    // 30 frames are half a second of a 5 second set, so the first set is cut short rather than
    // finished.
    game.Frames(30, 1.0 / 60);
    game.Call("startNextSet");
    EXPECT_EQ(game.match.currentSetIndex(), 1);
    EXPECT_TRUE(game.player->acceptInputs);
}

TEST(GameController, AOneSetGameEndsByItsClockWithoutASetEnd) {
    ProbeGame game(EntryCalls::PlatformForces, {.sets = false});
    game.StartGame(2, 1.0f);  // a game without sets ignores further set entries
    // Long enough for both 1 second entries to run out. If the second one counted, a "SetEnded_"
    // would stand between the two messages.
    game.RunUntil(3.0, 1.0 / 60);
    EXPECT_EQ(game.Heads(), (Texts{"GameStarte", "GameEnded_"}));
}

TEST(GameController, PiecesAreReadiedOnceTheMatchRunsAndBeforeTheHudShows) {
    ProbeGame game;
    game.StartGame(1, 5.0f);
    // The text is a snapshot PreparePieces takes while it runs, so it proves the order within
    // startGame, which the state afterwards could not.
    EXPECT_EQ(game.controller->prepared, Texts{"match started true, HUD shown false"});
    EXPECT_TRUE(ProbeGame::Shown(*game.screens.matchUI));
    EXPECT_EQ(game.controller->hooks, Texts{"start pieces"});
}

TEST(GameController, PiecesThatCannotBeReadiedStopStartGameBeforeTheHudThemeAndWiring) {
    // failPreparing makes PreparePieces throw. The steps of startGame before it, the "GameStarted"
    // message and the match's start, stay done, and the ones after it do not happen.
    ProbeGame game(EntryCalls::PlatformForces, {.sets = false, .failPreparing = true});
    game.StartGame(1, 1.0f);
    EXPECT_EQ(game.host->Take(), Texts{"GameStarted"});
    EXPECT_TRUE(game.match.started()) << "the match had already started";
    EXPECT_FALSE(ProbeGame::Shown(*game.screens.matchUI));
    EXPECT_FALSE(game.theme.isPlaying());
    EXPECT_TRUE(game.controller->hooks.empty());
    EXPECT_EQ(game.Press(ui::ButtonRole::Pause), ui::PressResult::NotShown);
}

TEST(GameController, TheEndButtonEndsTheMatchAndEachEndReportsAgain) {
    ProbeGame game;
    game.StartGame(1, 30.0f);
    game.Frames(10, 1.0 / 60);
    game.Press(ui::ButtonRole::Pause);
    ASSERT_EQ(game.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    EXPECT_EQ(game.Heads(), (Texts{"GameStarte", "GamePaused", "GameEnded_"}));
    EXPECT_TRUE(ProbeGame::Shown(*game.screens.matchEndUI));
    // Called directly on a match that is already over: every EndMatch sends a report of its own.
    // Heads took the earlier messages, so exactly one is expected here.
    game.controller->EndMatch();
    EXPECT_EQ(game.Heads(), Texts{"GameEnded_"});
}

TEST(GameController, RedoAndBackOnTheEndScreenTellTheHost) {
    ProbeGame game;
    // The extra text is pasted in right after the setConfigs array, inside the same JSON object,
    // so it has to begin with a comma.
    game.StartGame(1, 1.0f, R"(, "isActivity": true)");
    game.RunUntil(1.5, 1.0 / 60);
    game.screens.matchEndUI->ToggleButtonsVisibility(true);  // a game's end screen shows them in an activity
    // Drops the messages of the start and the end, leaving only what the two buttons send.
    game.host->Take();
    EXPECT_EQ(game.Press(ui::ButtonRole::Redo), ui::PressResult::Pressed);
    EXPECT_EQ(game.Press(ui::ButtonRole::Back), ui::PressResult::Pressed);
    EXPECT_EQ(game.host->Take(), (Texts{"RedoPressed", "BackPressed"}));
}

TEST(GameController, StartGameTwiceRunsOneMatchWhoseHandlersFireOnce) {
    ProbeGame game;
    game.StartGame(1, 1.0f);
    game.StartGame(1, 1.0f);
    game.Frames(10, 1.0 / 60);
    game.Press(ui::ButtonRole::Pause);
    game.Press(ui::ButtonRole::End);
    // Two starts give two "GameStarted", but one press of Pause gives one "GamePaused". Handlers
    // attached a second time by the second start would double it.
    EXPECT_EQ(game.Heads(), (Texts{"GameStarte", "GameStarte", "GamePaused", "GameEnded_"}));
    game.StartGame(1, 1.0f);
    game.RunUntil(game.engine.time().Now() + 1.5, 1.0 / 60);
    EXPECT_EQ(game.Heads(), (Texts{"GameStarte", "GameEnded_"}));
}

TEST(GameController, TheRepetitionGoalEndsSetsAndTheMatchInATrainingGame) {
    ProbeGame game(EntryCalls::SingleForce | EntryCalls::NextSet);
    game.match.delay = 0.5f;
    // The sets last 30 seconds, far longer than the test runs, so only the goal of 2 repetitions
    // can end them.
    game.StartGame(2, 30.0f, R"(, "trainingType": "REPCOUNT", "targetReps": 2)");
    game.host->Take();
    game.match.DidRepetition();
    game.match.DidRepetition();
    // The set's end is reported within the second DidRepetition, before any frame runs. The
    // match's end below waits out the 0.5 second delay instead, so it appears only after running
    // 0.6 seconds.
    EXPECT_EQ(game.Heads(), Texts{"SetEnded_{"});
    EXPECT_TRUE(game.Logged("SET ENDED"));
    game.Call("startNextSet");
    game.match.DidRepetition();
    game.match.DidRepetition();
    EXPECT_FALSE(game.player->acceptInputs) << "input stops while the match ends";
    EXPECT_TRUE(game.host->Take().empty());
    game.RunUntil(game.engine.time().Now() + 0.6, 1.0 / 60);
    EXPECT_EQ(game.Heads(), Texts{"GameEnded_"});
}

}  // namespace
}  // namespace ruvo::testing
