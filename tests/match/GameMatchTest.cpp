// The match: its clock, set targets, repetition goals and the condition end.
#include <gtest/gtest.h>

#include "tests/support/MatchFixture.h"

namespace ruvo::testing {
namespace {

using Events = std::vector<std::string>;

// Joins the match fixture to the test framework's own, so each test begins with a fresh engine,
// match, handler and recorder. Tests that loop over cases build a separate MatchFixture for each
// case instead, so nothing carries over.
struct Match : MatchFixture, ::testing::Test {
    // Counts frames from the call, starting at 1, and gives -1 if the limit passes first. The
    // frame runs before the check, so a match that had already ended would give 1 and not 0.
    int FramesUntilEnded(double step, int limit = 100000) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Frame(step);
            if (match.ended()) return frame;
        }
        return -1;
    }
};

TEST_F(Match, TheClockEndsInTheFirstFrameAtOrAfterTheDurationExactlyOnce) {
    struct Case { double fps; float durationSec; int frame; };
    // The frame is the duration times the rate, with a minimum of 1: 0.5 s at 50 frames a second
    // ends in frame 25. Most steps have no exact binary form, so a clock that compared raw sums
    // could end a frame late.
    const Case cases[] = {
        {60, 30.0f, 1800},  // 1800 steps of 1/60 s make 30 s: not one frame late
        {30, 30.0f, 900},
        {50, 0.5f, 25},
        {60, 0.1f, 6},      // 0.1f counts as 0.1 s, not 0.10000000149 s
        {7, 1.0f, 7},
        {60, 0.0f, 1},      // a zero-length set ends in its first frame
        {60, -5.0f, 1},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        f.recorder.ListenToTheClock(f.match);
        f.match.StartMatch(Config("PLAIN", {40}, c.durationSec));
        int endedIn = -1;
        // Runs three frames past the expected end, so a second end or a tick after it would show
        // up in the counts below.
        for (int frame = 1; frame <= c.frame + 3; ++frame) {
            f.engine.Frame(1.0 / c.fps);
            if (f.match.ended() && endedIn < 0) endedIn = frame;
        }
        EXPECT_EQ(endedIn, c.frame) << c.fps << " fps, " << c.durationSec << " s";
        const Events heard = f.recorder.Take();
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "DurationEnded"), 1);
        ASSERT_GE(heard.size(), 3u);
        EXPECT_EQ(heard.back(), "DurationEnded");
        // The match reports its own end before the clock reports that the time is up.
        EXPECT_EQ(heard[heard.size() - 2], "MatchEnded");
        EXPECT_TRUE(heard[heard.size() - 3].starts_with("DurationChanged")) << "the last tick comes before the end";
        // There is one tick for each frame up to and including the last, and none in the three
        // extra frames.
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& e) { return e.starts_with("DurationChanged"); }), c.frame);
        EXPECT_FALSE(f.match.started());
    }
}

TEST_F(Match, WhileFrozenTheClockStandsButStillTicksEveryFrame) {
    recorder.ListenToTheClock(match);
    match.StartMatch(Config("PLAIN", {40}, 1.0f));
    // Thirty frames of 1/60 s bring the clock to 0.5, the value the frozen ticks must repeat.
    Frames(30, 1.0 / 60);
    recorder.Take();
    ASSERT_TRUE(engine.time().SetTimeScale(0.0f));
    Frames(3, 1.0 / 60);
    EXPECT_EQ(recorder.Take(), (Events{"DurationChanged 0.5", "DurationChanged 0.5", "DurationChanged 0.5"}));
    ASSERT_TRUE(engine.time().SetTimeScale(1.0f));
    // Exactly the other half second is left, which shows that the three frozen frames added
    // nothing.
    EXPECT_EQ(FramesUntilEnded(1.0 / 60), 30);
}

TEST_F(Match, AMatchWithoutAClockNeverTicks) {
    struct Untimed : TestMatch {
        bool HasDuration() const override { return false; }
    };
    // A second match on the same object, sharing the handler. The fixture's own match is never
    // started, so it stays silent.
    auto& untimed = object.AddComponent<Untimed>();
    untimed.SetStatsHandler(handler);
    recorder.ListenToTheClock(untimed);
    untimed.StartMatch(Config("PLAIN", {40}, 0.5f));
    // One second passes, twice the configured duration, and the match is still running.
    Frames(60, 1.0 / 60);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_TRUE(untimed.started());
}

TEST_F(Match, RepetitionCountingEndsANonLastSetAtOnceAndTheLastSetAfterTheDelay) {
    match.delay = 0.4f;
    recorder.ListenToTheClock(match);
    // Two set entries with a goal of 10 repetitions each: the first goal ends a set, the second
    // ends the match.
    match.StartMatch(Config("REPCOUNT", {40, 40}, 30.0f, 10.0f));
    EXPECT_FALSE(match.HasDuration());
    Frames(5, 0.1);
    EXPECT_TRUE(recorder.Take().empty()) << "no clock in repetition counting";
    // Stops one short of the goal and discards those events, so that the tenth repetition's events
    // can be checked alone.
    for (int rep = 0; rep < 9; ++rep) match.DidRepetition();
    recorder.Take();
    match.DidRepetition();
    EXPECT_EQ(recorder.Take(), (Events{"Repetitions 10", "SetEnded"}));
    EXPECT_TRUE(match.started()) << "waits for the next set without a clock";

    ASSERT_TRUE(match.StartNextSet());
    // The new set counts its repetitions from 0, so the goal of 10 can be reached again.
    EXPECT_EQ(recorder.Take(), Events{"Repetitions 0"});
    for (int rep = 0; rep < 10; ++rep) match.DidRepetition();
    // After the last set the goal only announces the end; the match counts as ended once the delay
    // has run.
    EXPECT_EQ(recorder.Take().back(), "MatchEnding");
    EXPECT_FALSE(match.ended());
    // RunUntil takes a point in engine time and not a length, hence the current frame time as a
    // base. After 0.3 s the 0.4 s delay is still running, and the next 0.1 s completes it.
    RunUntil(engine.time().FrameTime() + 0.3);
    EXPECT_TRUE(recorder.Take().empty());
    RunUntil(engine.time().FrameTime() + 0.1);
    EXPECT_EQ(recorder.Take(), Events{"MatchEnded"});
    EXPECT_TRUE(match.ended());
    EXPECT_FALSE(match.started());
    match.DidRepetition();  // counted, but the goal was equality: nothing more ends
    EXPECT_EQ(recorder.Take(), Events{"Repetitions 11"});
}

TEST_F(Match, TheRepetitionGoalCountsOnlyInRepetitionTrainingAndOnlyWhenReachedExactly) {
    struct Case { const char* training; float targetReps; int reps; bool ends; };
    // The count moves in whole steps, so it goes from 2 to 3 past a goal of 2.5. A goal of 0 is
    // missed as well, because the first repetition already makes the count 1.
    const Case cases[] = {
        {"REPCOUNT", 3.0f, 3, true},
        {"PLAIN", 3.0f, 3, false},
        {"REPCOUNT", 2.5f, 5, false},  // not a whole number: never equal
        {"REPCOUNT", 0.0f, 5, false},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        f.match.StartMatch(Config(c.training, {40}, 30.0f, c.targetReps));
        for (int i = 0; i < c.reps; ++i) f.match.DidRepetition();
        const Events heard = f.recorder.Take();
        // Looks for the announcement and not the end itself, as no frames are run here to let a
        // delay pass.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "MatchEnding"), c.ends ? 1 : 0)
            << c.training << " " << c.targetReps;
    }
}

TEST_F(Match, ANewMatchCancelsTheDelayedEndOfTheOneBefore) {
    match.delay = 0.4f;
    match.StartMatch(Config("REPCOUNT", {40}, 30.0f, 1.0f));
    match.DidRepetition();
    // The first match's end is still waiting when this one starts. No repetition is made in the
    // new match, so an end seen during the next second could only be the old one.
    match.StartMatch(Config("REPCOUNT", {40}, 30.0f, 1.0f));
    recorder.Take();
    Frames(10, 0.1);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(match.ended());
}

TEST_F(Match, TheTargetsFollowTheSetsAndTheTrainingType) {
    struct Case { const char* training; float target, configTarget, added; };
    // The added target equals the configured one in ISOMETRY and TEMPO, which doubles the sum (40
    // + 40 = 80), and is 0 for the others, including an empty training type.
    const Case cases[] = {
        {"ISOMETRY", 40, 40, 40}, {"TEMPO", 25, 25, 25}, {"PLAIN", 40, 40, 0}, {"REPCOUNT", 40, 40, 0}, {"", 40, 40, 0},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        f.match.StartMatch(Config(c.training, {c.target}));
        EXPECT_EQ(f.match.ConfigTarget(), c.configTarget) << c.training;
        EXPECT_EQ(f.match.AddedTarget(), c.added) << c.training;
        EXPECT_EQ(f.match.ConfigAddedTargetSum(), c.configTarget + c.added) << c.training;
    }
    match.StartMatch(Config("ISOMETRY", {40, 60}));
    ASSERT_TRUE(match.StartNextSet());
    EXPECT_EQ(match.currentSetIndex(), 1);
    // The second set's own entry counts, doubled by the training type: 60 + 60.
    EXPECT_EQ(match.ConfigAddedTargetSum(), 120.0f);
    // Without set entries the targets keep what they were.
    match.StartMatch(Config("ISOMETRY", {}));
    // The 60 is left over from the second set of the match before. Only asking for the set entry
    // itself throws, as there is none to return.
    EXPECT_EQ(match.ConfigTarget(), 60.0f);
    EXPECT_EQ(match.AddedTarget(), 60.0f);
    EXPECT_THROW(match.GetCurrentSetConfig(), std::out_of_range);
}

TEST_F(Match, TheNextSetRestartsTheClockWithAFreshRecord) {
    match.StartMatch(Config("PLAIN", {40, 50}, 1.0f));
    // Gives the first set a score above zero, so the 0 further down proves that the second set has
    // a new record.
    handler.Collect(25);
    EXPECT_EQ(FramesUntilEnded(0.1), 10);
    recorder.Take();
    ASSERT_TRUE(match.StartNextSet());
    EXPECT_EQ(recorder.Take(), Events{"Score 0"});
    EXPECT_EQ(match.duration(), 0.0f);
    EXPECT_TRUE(match.started());
    EXPECT_FALSE(match.ended());
    EXPECT_EQ(match.stats().Score(), 0);
    // The first set's record is kept beside the new one, so earlier results are not lost.
    EXPECT_EQ(handler.statsPerSet().size(), 2u);
    // Ten frames of 0.1 s again: the clock began at zero and did not carry on from the first set.
    EXPECT_EQ(FramesUntilEnded(0.1), 10);
}

TEST_F(Match, TheNextSetIsRefusedWhenNoSetEntryIsLeft) {
    // With one entry the only set is already used, and with none there was never an entry to move
    // on to. Both must be refused in the same way.
    for (auto config : {Config("PLAIN", {40}, 1.0f), Config("PLAIN", {}, 1.0f)}) {
        MatchFixture f;
        f.match.StartMatch(config);
        f.Frames(10, 0.1);
        ASSERT_TRUE(f.match.ended());
        f.recorder.Take();
        // The refusal has no side effects: the index, the ended state, the records and the
        // recorder all stay as they were.
        EXPECT_FALSE(f.match.StartNextSet());
        EXPECT_EQ(f.match.currentSetIndex(), 0);
        EXPECT_TRUE(f.match.ended());
        EXPECT_FALSE(f.match.started());
        EXPECT_EQ(f.handler.statsPerSet().size(), 1u);
        EXPECT_TRUE(f.recorder.Take().empty());
    }
    EXPECT_FALSE(match.StartNextSet()) << "before any match";
}

TEST_F(Match, BeforeTheFirstMatchItIsIdleAndReadsDefaults) {
    EXPECT_FALSE(match.started());
    EXPECT_FALSE(match.ended());
    EXPECT_EQ(match.config().durationSec, 30.0f);
    EXPECT_THROW(match.stats(), NoStatistics);
    // A repetition is counted in the statistics record, and there is none until a match starts.
    EXPECT_THROW(match.DidRepetition(), NoStatistics);
    // Frames pass without a match, and the clock must not run up time that a later match would
    // begin with.
    Frames(3, 0.1);
    EXPECT_EQ(match.duration(), 0.0f);
}

TEST_F(Match, ARecordOfAnotherGameOrNoneIsRefusedBeforeAnythingChanges) {
    // Derived from the common configuration but not the type this match expects, so sharing the
    // base class is not enough.
    struct OtherConfig : GameConfig {};
    EXPECT_THROW(match.StartMatch(std::make_shared<const OtherConfig>()), std::invalid_argument);
    EXPECT_THROW(match.StartMatch(nullptr), std::invalid_argument);
    EXPECT_FALSE(match.started());
    EXPECT_FALSE(handler.HasStats());
    EXPECT_EQ(match.matchesStarted(), 0u);
    match.StartMatch(Config("PLAIN", {40}));
    // Starting again without ending the first match is allowed and counts as another start.
    match.StartMatch(Config("PLAIN", {40}));
    EXPECT_EQ(match.matchesStarted(), 2u) << "the host's program tells a started match by this count";
}

TEST_F(Match, AMatchWithoutAHandlerRefusesToStart) {
    // Added without SetStatsHandler. The start must fail before the match is marked as started or
    // counted.
    auto& orphan = object.AddComponent<TestMatch>();
    EXPECT_THROW(orphan.StartMatch(Config("PLAIN", {40})), std::logic_error);
    EXPECT_FALSE(orphan.started());
    EXPECT_EQ(orphan.matchesStarted(), 0u);
}

// With three entries there is more to come at index 0 and 1, but not at 2.
TEST_F(Match, HasMoreSetsWhileASetEntryFollowsTheCurrentOne) {
    EXPECT_FALSE(match.HasMoreSets()) << "before any match";
    match.StartMatch(Config("PLAIN", {40, 50, 60}));
    EXPECT_TRUE(match.HasMoreSets());
    ASSERT_TRUE(match.StartNextSet());
    EXPECT_TRUE(match.HasMoreSets());
    ASSERT_TRUE(match.StartNextSet());
    EXPECT_FALSE(match.HasMoreSets());
}

// Handlers that call back into the match while it raises an event.

TEST_F(Match, ANewMatchStartedByTheEndingEventIsNotEndedByTheOldDelay) {
    match.delay = 0.4f;
    match.OnMatchEnding.Subscribe(&reaction, &Reaction::Run);
    // Runs inside the ending event of the first match. The replacement has 30 s on its clock, so
    // the one second run below cannot end it; only a leftover delay from the old match could.
    reaction.action = [&] { match.StartMatch(Config("PLAIN", {40}, 30.0f)); };
    match.StartMatch(Config("REPCOUNT", {40}, 30.0f, 1.0f));
    match.DidRepetition();
    Frames(10, 0.1);
    EXPECT_FALSE(match.ended());
    EXPECT_TRUE(match.started());
    EXPECT_NE(recorder.Take().back(), "MatchEnded");
}

TEST_F(Match, TheDelayedEndIsArmedOnceEvenWhenTheGoalIsReachedAgain) {
    match.delay = 0.4f;
    match.StartMatch(Config("REPCOUNT", {40}, 30.0f, 1.0f));
    match.DidRepetition();
    // The first delayed end is still waiting at this point. The repetition below reaches the goal
    // of 1 again and must not arm a second end.
    handler.Reset();  // a game resetting the set lets the goal be reached a second time
    match.DidRepetition();
    Frames(10, 0.1);
    const Events heard = recorder.Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "MatchEnded"), 1);
}

TEST_F(Match, ATickHandlerThatStopsRestartsOrDestroysTheMatchPreventsTheStaleEnd) {
    // In each case the handler acts during the very tick in which the time runs out, between the
    // tick event and the end that would follow it.
    struct Case { const char* what; std::function<void(MatchFixture&)> act; bool endsNow; };
    const Case cases[] = {
        {"nothing", [](MatchFixture&) {}, true},
        {"restart with no time", [](MatchFixture& f) { f.match.StartMatch(Config("PLAIN", {40}, 0.0f)); }, false},
        {"destroy", [](MatchFixture& f) { f.engine.Destroy(f.object); }, false},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        // At 0.1 s a frame, the first frame brings the clock to 0.1 and the second to the full
        // 0.2. The handler is subscribed between them, so its first call is the deciding tick.
        f.match.StartMatch(Config("PLAIN", {40}, 0.2f));
        f.Frames(1, 0.1);
        f.match.OnMatchDurationChanged.Subscribe(&f.reaction, &Reaction::RunWith);
        bool acted = false;
        f.reaction.action = [&] {
            // Acts only on its first call; otherwise every tick of a restarted match would restart
            // it again.
            if (!std::exchange(acted, true)) c.act(f);
        };
        f.Frames(1, 0.1);
        // Only the recorder is read from here on, because in the destroy case the match itself has
        // been destroyed.
        const Events heard = f.recorder.Take();
        // The restarted match has no time at all, yet it must not end in this frame: a zero-length
        // match ends in its own first frame, which is the next one.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "DurationEnded"), c.endsNow ? 1 : 0) << c.what;
    }
}

TEST_F(Match, TheClockEndsASetWhileOneFollowsInAGameOfSetsAndElseTheMatch) {
    struct Case { bool sets; int entries; const char* ended; };
    const Case cases[] = {
        {true, 2, "SetEnded"},
        {true, 1, "MatchEnded"},    // the last set
        {false, 2, "MatchEnded"},   // a game without sets ignores further entries
    };
    for (const Case& c : cases) {
        MatchFixture f;
        f.match.sets = c.sets;
        // The parentheses ask for that many copies of 40, one for each set entry.
        f.match.StartMatch(Config("PLAIN", std::vector<float>(static_cast<std::size_t>(c.entries), 40.0f), 0.5f));
        // The engine is new in each case, so the time 0.5 is also the moment the match's duration
        // is reached.
        f.RunUntil(0.5);
        EXPECT_EQ(f.recorder.Take(), (Events{c.ended, "DurationEnded"})) << c.sets << " " << c.entries;
        // The ended state is the same for a finished set and a finished match; only the event
        // tells them apart.
        EXPECT_TRUE(f.match.ended());
        EXPECT_FALSE(f.match.started());
    }
}

}  // namespace
}  // namespace ruvo::testing
