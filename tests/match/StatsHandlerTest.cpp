// Statistics handler: sets, series with real game times, and the end-of-match rule.
#include <gtest/gtest.h>

#include "tests/support/MatchFixture.h"

namespace ruvo::testing {
namespace {

// Steps a simulated clock with RunUntil or Frames, collects items at chosen moments and checks two
// results: the record the handler keeps for the current set, and the events it raised. Taking the
// recorder's list also empties it, so an expectation covers the events since the previous Take.
// The fixture starts a match with one set, because the handler refuses to count before a set
// exists. The later tests build their own MatchFixture, to see the handler before a match or with
// other settings.
struct Series : MatchFixture, ::testing::Test {
    Series() { handler.MatchStarted(Config("PLAIN", {40})); }
    // Holds the lengths of closed series; a running one shows in inTimeCollectionSeriCount
    // instead.
    std::vector<int> Finished() const { return handler.stats().achievedSerieCounts(); }
};

// The window is 2 s and runs from the latest collection, not the first. The gaps here are 1.5 s
// and 1.9 s, so 13.4 still extends a series that began 3.4 s earlier.
TEST_F(Series, CollectionsWithinTheWindowGrowOneSeriesUntilTheTimerClosesIt) {
    for (double at : {10.0, 11.5, 13.4}) {
        RunUntil(at);
        handler.Collect(25);
    }
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"SeriCount 1", "Score 25", "SeriCount 2", "Score 50",
                                                         "SeriCount 3", "Score 75"}));
    RunUntil(15.4);  // exactly one window after the last collection: still running
    EXPECT_TRUE(Finished().empty());
    EXPECT_EQ(handler.inTimeCollectionSeriCount(), 3);
    // 2.1 s after the last collection the timer closes the series: its length goes into the
    // record, the event is raised, and both the count and the last collection time go back to 0.
    RunUntil(15.5);
    EXPECT_EQ(Finished(), std::vector<int>{3});
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"SeriTimeFinished"});
    EXPECT_EQ(handler.inTimeCollectionSeriCount(), 0);
    EXPECT_EQ(handler.lastCollectableCollectedAtTime(), 0.0);
}

TEST_F(Series, ACollectionAfterTheWindowStartsANewSeriesOnceTheTimerRecordedTheFirst) {
    RunUntil(10.0);
    handler.Collect(25);
    RunUntil(12.0);
    EXPECT_TRUE(Finished().empty()) << "not yet: the pause equals the window";
    RunUntil(12.1);
    // The timer records even a series of one, unlike the end of a match, which leaves it running.
    EXPECT_EQ(Finished(), std::vector<int>{1});
    RunUntil(12.5);
    handler.Collect(25);
    EXPECT_EQ(handler.inTimeCollectionSeriCount(), 1);
    // The score runs on from 25 to 50 across the break, while the series count starts again at 1.
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"SeriCount 1", "Score 25", "SeriTimeFinished",
                                                         "SeriCount 1", "Score 50"}));
}

// The pause is 12.0 - 10.0 = 2.0 s, equal to the window. The limit is inclusive, and the timer
// must agree with the collection about it, or the series would be closed before the second item
// arrives.
TEST_F(Series, ACollectionExactlyOneWindowLaterStillExtendsTheSeries) {
    RunUntil(10.0);
    handler.Collect(25);
    RunUntil(12.0);
    handler.Collect(25);
    EXPECT_EQ(handler.inTimeCollectionSeriCount(), 2);
}

TEST_F(Series, AnUntimedCollectionScoresButNeverCountsTowardsASeries) {
    RunUntil(1.0);
    handler.Collect(10, /*timed=*/false);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"Score 10"});
    EXPECT_EQ(handler.inTimeCollectionSeriCount(), 0);
    RunUntil(4.0);  // the collection still started the timer, which closes an empty series
    // Closing a series of length 0 raises the event but adds no 0 to the record.
    EXPECT_TRUE(Finished().empty());
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"SeriTimeFinished"});
}

// One frame can hold several fixed steps, so a collection made in one takes that step's time, 3 *
// 0.02 = 0.06, and not the frame's 0.1.
TEST_F(Series, ACollectionInsideAFixedStepIsTimedByTheFixedClock) {
    struct Collector : Component {
        TestHandler* handler = nullptr;
        void FixedUpdate() override {
            if (engine().time().FixedStepCount() == 3) handler->Collect(25);
        }
    };
    // The handler pointer starts as null and has to be set before the frame whose third step uses
    // it.
    engine.CreateObject("Collector").AddComponent<Collector>().handler = &handler;
    engine.Frame(0.1);  // fixed steps at 0.02 … 0.1; the third is at 0.06
    EXPECT_DOUBLE_EQ(handler.lastCollectableCollectedAtTime(), 0.06);
}

TEST_F(Series, AtMatchEndASeriesOfTwoOrMoreIsRecordedSilentlyAndASeriesOfOneIsLeftRunning) {
    struct Case { int collections; std::vector<int> recorded; };
    for (const Case& c : {Case{1, {}}, Case{4, {4}}}) {
        // A fresh fixture per case, since the series of one is still running when its case ends.
        MatchFixture f;
        f.handler.MatchStarted(Config("PLAIN", {40}));
        f.RunUntil(1.0);
        for (int i = 0; i < c.collections; ++i) f.handler.Collect(25);
        // Drops the events of the collections, so the check for silence below sees CloseSeries
        // alone.
        f.recorder.Take();
        f.handler.CloseSeries();
        EXPECT_EQ(f.handler.stats().achievedSerieCounts(), c.recorded) << c.collections;
        EXPECT_TRUE(f.recorder.Take().empty()) << "no SeriTimeFinished at match end";
        EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), c.collections == 1 ? 1 : 0);
    }
}

// Both items are collected at the same moment; a gap of 0 s also extends the series.
TEST_F(Series, AGameBreakingTheSeriesRecordsItAndSaysSo) {
    RunUntil(1.0);
    handler.Collect(25);
    handler.Collect(25);
    recorder.Take();
    handler.SeriFinished(false);
    EXPECT_EQ(Finished(), std::vector<int>{2});
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"SeriTimeFinished"});
    handler.SeriFinished(false);  // nothing running: nothing recorded, the event still comes
    EXPECT_EQ(Finished(), std::vector<int>{2});
}

TEST_F(Series, AGameCountingABreakCountsItInTheRecordAHandlerOfTheBreakLeft) {
    RunUntil(1.0);
    handler.Collect(25);
    handler.Collect(25);
    // The hit breaks the running series of two, which is recorded, and is then counted itself.
    handler.Hit();
    EXPECT_EQ(Finished(), std::vector<int>{2});
    EXPECT_EQ(handler.Stats().enemiesHit, 1);

    handler.Collect(25);
    // Resets the record from inside the event that Hit raises. Hit therefore has to look up the
    // current record after the break: with one fetched before it, the fresh record would show 0
    // hits instead of 1.
    reaction.action = [&] { handler.Reset(); };
    handler.OnSeriTimeFinished.Subscribe(&reaction, &Reaction::Run);
    handler.Hit();
    EXPECT_EQ(handler.Stats().enemiesHit, 1) << "counted in the fresh record, not the one replaced";
    EXPECT_EQ(handler.Stats().Score(), 0);
}

TEST_F(Series, TheWindowForgivesTheRoundingOfSummedFrameSteps) {
    // 18 frames of 1/60 s sum to a little more than 0.3 s in binary; the window is 0.3 s.
    handler.SetCollectionSeriTimeSeconds(0.3f);
    Frames(60, 1.0 / 60);
    handler.Collect(25);
    // In exact arithmetic 18/60 s is the whole window, so a comparison without tolerance would end
    // the series here.
    Frames(18, 1.0 / 60);
    handler.Collect(25);
    EXPECT_EQ(handler.inTimeCollectionSeriCount(), 2);
    // 19 frames are about 0.317 s, one frame past the window, and must close the series: the
    // tolerance has to stay below one frame.
    Frames(19, 1.0 / 60);
    EXPECT_EQ(Finished(), std::vector<int>{2});
}

TEST_F(Series, AGameCanChooseItsOwnWindow) {
    // The window comes from a virtual method, so a derived handler can replace it. The gaps of 8 s
    // and 9.5 s below fit into 10 s but would each break a series under the 2 s window.
    struct TenSeconds : StatsHandlerOf<TestStats> {
        float collectionSeriTimeSeconds() const override { return 10.0f; }
        void Collect() { CollectableCollected(true); }
    };
    // A second handler on the same object with a match and a series of its own; the fixture's
    // handler collects nothing here.
    auto& patient = object.AddComponent<TenSeconds>();
    patient.MatchStarted(Config("PLAIN", {40}));
    for (double at : {1.0, 9.0, 18.5}) {
        RunUntil(at);
        patient.Collect();
    }
    EXPECT_EQ(patient.inTimeCollectionSeriCount(), 3);
}

TEST_F(Series, AHandlerBreakingTheSeriesAsItGrowsLeavesNoTimerRunning) {
    handler.OnSeriCountChanged.Subscribe(&reaction, &Reaction::RunWithInt);
    // Ends the series from within Collect, while the count event is being raised. Collect must not
    // leave a timer running for the series that its listener has just closed.
    reaction.action = [&] { handler.SeriFinished(true); };
    RunUntil(1.0);
    handler.Collect(25);
    EXPECT_EQ(Finished(), std::vector<int>{1});
    recorder.Take();
    // This is 4 s after the collection, twice the window, so a leftover timer would have fired by
    // now.
    RunUntil(5.0);
    EXPECT_TRUE(recorder.Take().empty()) << "no second end of a series already closed";
}

TEST_F(Series, ANewSetDropsTheRunningSeries) {
    // Starts a second match in place of the fixture's, with two sets, so that ProceedSet has one
    // to move to.
    handler.MatchStarted(Config("PLAIN", {40, 40}));
    RunUntil(1.0);
    handler.Collect(25);
    handler.Collect(25);
    handler.ProceedSet();
    // The running series of two does not carry over: the count is 0 and the new set's record
    // starts with an empty list.
    EXPECT_EQ(handler.inTimeCollectionSeriCount(), 0);
    EXPECT_TRUE(handler.statsPerSet()[1].Stats->achievedSerieCounts().empty());
    EXPECT_TRUE(handler.stats().achievedSerieCounts().empty());
}

TEST(StatsHandler, EachSetHasItsOwnRecordAndAResetReplacesOnlyTheCurrentOne) {
    MatchFixture f;
    EXPECT_FALSE(f.handler.HasStats());
    EXPECT_THROW(f.handler.stats(), NoStatistics);
    f.handler.MatchStarted(MatchFixture::Config("PLAIN", {40, 50}));
    f.handler.Collect(25);
    // This pointer is kept across ProceedSet and Reset to show that neither moves or changes the
    // first set's record.
    const GameStats* first = &f.handler.stats();
    f.handler.ProceedSet();
    f.handler.Collect(10);
    EXPECT_EQ(f.handler.statsPerSet()[0].Stats.get(), first) << "records never move";
    EXPECT_EQ(first->Score(), 25);
    // Replaces the second set's record, whose score was 10; the first keeps its 25.
    f.handler.Reset();
    EXPECT_EQ(f.handler.stats().Score(), 0);
    EXPECT_EQ(first->Score(), 25);
    // A second match starts afresh: only its own first set's record.
    f.handler.MatchStarted(MatchFixture::Config("PLAIN", {40}));
    // The lines below index element 0, so a wrong size has to stop the test here. The pointer to
    // the old first record is not read after the new match has started.
    ASSERT_EQ(f.handler.statsPerSet().size(), 1u);
    EXPECT_EQ(f.handler.currentSetIndex(), 0);
    EXPECT_EQ(f.handler.statsPerSet()[0].SetIndex, 0);
    EXPECT_EQ(f.handler.stats().Score(), 0);
    EXPECT_NE(dynamic_cast<TestStats*>(&f.handler.stats()), nullptr) << "records are the game's own type";
}

TEST(StatsHandler, ANewSetAnnouncesTheCountersTheHudShowsForItsTrainingType) {
    struct Case { const char* trainingType; std::string announced; };
    // REPCOUNT announces the repetitions; another type, or an empty one, falls back to the score.
    for (const Case& c : {Case{"REPCOUNT", "Repetitions 0"}, Case{"PLAIN", "Score 0"}, Case{"", "Score 0"}}) {
        MatchFixture f;
        f.handler.MatchStarted(MatchFixture::Config(c.trainingType, {40, 40}));
        EXPECT_TRUE(f.recorder.Take().empty()) << "the first set announces nothing";
        f.handler.ProceedSet();
        EXPECT_EQ(f.recorder.Take(), std::vector<std::string>{c.announced}) << c.trainingType;
    }
}

TEST(StatsHandler, RepetitionsAndSuccessRatesGoIntoTheCurrentSet) {
    MatchFixture f;
    f.handler.MatchStarted(MatchFixture::Config("TEMPO", {40}));
    f.handler.OnDidRepetition();
    f.handler.OnDidRepetition();
    // A success rate replaces the one before it, with no averaging or clamping, while repetitions
    // add up.
    f.handler.TempoSuccessChanged(62.5f);
    f.handler.TempoSuccessChanged(-3.0f);  // the host's last value stands, whatever it is
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"Repetitions 1", "Repetitions 2",
                                                           "TempoSuccessRate 62.5", "TempoSuccessRate -3"}));
    EXPECT_EQ(f.handler.stats().Repetitions(), 2);
    EXPECT_EQ(f.handler.stats().TempoSuccessPercent(), -3.0f);
}

TEST(StatsHandler, CountingBeforeTheFirstSetIsRefusedWithoutAChange) {
    MatchFixture f;
    // The handler has to check for a record before it touches the series or raises an event.
    // Otherwise a refused call would leave a count, a collection time or an announcement behind,
    // which the checks below would find.
    EXPECT_THROW(f.handler.CollectWithoutPoints(), NoStatistics);
    EXPECT_THROW(f.handler.OnDidRepetition(), NoStatistics);
    EXPECT_THROW(f.handler.Hit(), NoStatistics);
    EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), 0);
    EXPECT_EQ(f.handler.lastCollectableCollectedAtTime(), 0.0);
    EXPECT_TRUE(f.recorder.Take().empty());
    // Moving on does not create a first set; only MatchStarted does, so there is still no record
    // afterwards.
    EXPECT_THROW(f.handler.ProceedSet(), std::logic_error);
    EXPECT_FALSE(f.handler.HasStats());
    f.Frames(3, 0.1);
    EXPECT_TRUE(f.recorder.Take().empty()) << "the timer has nothing to do";
}

}  // namespace
}  // namespace ruvo::testing
