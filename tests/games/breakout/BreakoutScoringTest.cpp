// Breakout's statistics record, its scoring handler and its match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/breakout/BreakoutMatch.h"
#include "games/breakout/BreakoutStats.h"
#include "games/breakout/BreakoutStatsHandler.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/StatsJson.h"

namespace ruvo {
namespace {

// Checks Breakout's scoring from the bare record up to the match. Bricks, lost balls and board
// touches enter through the match, the handler updates the record and raises events, and a
// recorder keeps those events as text in one list, so their order can be compared. Two runs are
// followed throughout: bricks smashed without the ball returning to the board, and balls lost
// without a brick between. A test starts the match before it counts anything, and taking the
// recorded events empties the list for the next step.
TEST(BreakoutStats, WritesItsOwnMembersAfterTheBase) {
    EXPECT_EQ(testing::OwnMembers(BreakoutStats()),
              R"({"GoalsReceived":0,"bricksSmashed":0,"serieBricksSmashed":0,"serieGoalsReceived":0})");
    BreakoutStats stats;
    stats.GoalReceived();
    stats.BrickSmashed(25);
    stats.BrickSmashed(25);
    // Recording a series does not clear its count; the reset that follows does. The last brick
    // therefore starts a new run, which is why the record shows 3 bricks in all but 1 in the
    // series.
    stats.SerieAchieved(2);
    stats.ResetSerie();
    stats.BrickSmashed(25);
    stats.GoalReceived();
    EXPECT_EQ(stats.Score(), 75);
    EXPECT_EQ(testing::OwnMembers(stats),
              R"({"GoalsReceived":2,"bricksSmashed":3,"serieBricksSmashed":1,"serieGoalsReceived":1})");
}

TEST(BreakoutStats, ABrickEndsTheRunOfLostBallsAndOnlyResetSerieEndsTheBricks) {
    BreakoutStats stats;
    stats.GoalReceived();
    stats.GoalReceived();
    EXPECT_EQ(stats.serieGoalsReceived(), 2);
    // A brick worth no points still counts as a brick and still ends the run of lost balls.
    stats.BrickSmashed(0);
    EXPECT_EQ(stats.serieGoalsReceived(), 0);
    EXPECT_EQ(stats.GoalsReceived(), 2);
    stats.GoalReceived();
    EXPECT_EQ(stats.serieBricksSmashed(), 1) << "a lost ball alone leaves the bricks' series to the handler";
    stats.ResetSerie();
    EXPECT_EQ(stats.serieBricksSmashed(), 0);
    EXPECT_EQ(stats.bricksSmashed(), 1);
}

/// Notes the handler's two Breakout events into the fixture recorder's list, in order with the rest.
class BreakoutEventsRecorder : public Component {
public:
    std::vector<std::string>* heard = nullptr;
    void Listen(BreakoutStatsHandler& handler, std::vector<std::string>& into) {
        // The list is set before subscribing because both callbacks write through the pointer
        // unchecked. It belongs to the caller and must outlive the events.
        heard = &into;
        handler.OnBigSerieAchieved.Subscribe(this, &BreakoutEventsRecorder::Big);
        handler.OnBallLostSerieAchieved.Subscribe(this, &BreakoutEventsRecorder::Lost);
    }

private:
    void Big() { heard->push_back("BigSerie"); }
    void Lost() { heard->push_back("BallLostSerie"); }
};

struct BreakoutMatchFixture : testing::MatchFixtureOf<BreakoutMatch, BreakoutStatsHandler> {
    BreakoutMatchFixture() {
        // Both recorders write into the same list, so a cheer can be placed exactly between a
        // series count and a score.
        engine.CreateObject("Breakout events").AddComponent<BreakoutEventsRecorder>().Listen(handler, recorder.heard);
    }
    static std::shared_ptr<const BreakoutGameConfig> Config(bool lowGraphics = false) {
        auto config = std::make_shared<BreakoutGameConfig>();
        config->durationSec = 5.0f;
        config->lowGraphics = lowGraphics;
        return config;
    }
    void Start() {
        match.StartMatch(Config());
        Frames(1, 1.0 / 60);  // game time leaves 0, which the base timer reads as "no collection"
        // Drops whatever starting the match reported, so a test sees only the events it causes.
        recorder.Take();
    }
    std::vector<int> Series() const { return handler.Stats().achievedSerieCounts(); }
};

TEST(BreakoutStatsHandler, FourBricksInARowScoreAndAreShownCheeredAndRecordedAtTheBoard) {
    BreakoutMatchFixture f;
    f.Start();
    for (int i = 0; i < 4; ++i) f.match.BrickSmashed();
    // From the second brick on, the series count is reported before the score. The cheer comes at
    // 2 and 4 but not at 3.
    EXPECT_EQ(f.recorder.Take(),
              (std::vector<std::string>{"Score 25", "SeriCount 2", "BigSerie", "Score 50", "SeriCount 3", "Score 75",
                                        "SeriCount 4", "BigSerie", "Score 100"}));
    EXPECT_EQ(f.handler.Stats().Score(), 100);
    EXPECT_EQ(f.handler.Stats().bricksSmashed(), 4);
    EXPECT_TRUE(f.Series().empty()) << "the series stays open until the ball touches the board";

    // Touching the board closes the run: it is recorded as 4, the display is told to hide it and
    // the count returns to 0.
    f.match.BallHitBoard();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished"}));
    EXPECT_EQ(f.Series(), (std::vector<int>{4}));
    EXPECT_EQ(f.handler.Stats().MaxSerieCount(), 4);
    EXPECT_EQ(f.handler.Stats().serieBricksSmashed(), 0);
}

TEST(BreakoutStatsHandler, TheMatchEndRecordsTheRunStillGoingWithoutAnEvent) {
    // A run of 1 is below the length of a series and a run of 3 is above it, so both outcomes of
    // closing are covered.
    for (const int run : {1, 3}) {
        SCOPED_TRACE(run);
        BreakoutMatchFixture f;
        f.Start();
        for (int i = 0; i < run; ++i) f.match.BrickSmashed();
        // Removes the bricks' own events, so the emptiness check below concerns the closing alone.
        f.recorder.Take();
        f.handler.CloseSeries();
        EXPECT_TRUE(f.recorder.Take().empty());
        EXPECT_EQ(f.Series(), run > 1 ? std::vector<int>{run} : std::vector<int>{});
        EXPECT_EQ(f.handler.Stats().MaxSerieCount(), run > 1 ? run : 0);
        // Unlike a touch of the board, this closing leaves the count standing, so a zero count
        // cannot be what keeps the second call from recording the run again.
        EXPECT_EQ(f.handler.Stats().serieBricksSmashed(), run) << "the count is reported as it stood";
        f.handler.CloseSeries();  // the end button after the last brick reports again: once recorded
        EXPECT_EQ(f.Series().size(), run > 1 ? 1u : 0u);
    }
}

TEST(BreakoutStatsHandler, ASingleBrickIsNoSeries) {
    BreakoutMatchFixture f;
    f.Start();
    f.match.BrickSmashed();
    f.match.BallHitBoard();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"Score 25", "SeriTimeFinished"}));
    EXPECT_TRUE(f.Series().empty());
    // If the board had not ended the first run, this brick would make it 2 and the lost ball would
    // record a series.
    f.match.BrickSmashed();
    f.match.GoalReceived();
    EXPECT_TRUE(f.Series().empty());
}

TEST(BreakoutStatsHandler, TheSecondBallLostInARowIsBooedUnlessABrickCameBetween) {
    BreakoutMatchFixture f;
    f.Start();
    f.match.GoalReceived();
    // Every lost ball hides the series display, even with no series running. The boo follows it
    // from the second loss in a row.
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished"}));
    f.match.GoalReceived();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished", "BallLostSerie"}));
    f.match.GoalReceived();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished", "BallLostSerie"}));

    // The brick sets the run of losses back to 0, so the next loss is the first again and is not
    // booed. The total still rises to 4.
    f.match.BrickSmashed();
    f.match.GoalReceived();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"Score 25", "SeriTimeFinished"}));
    EXPECT_EQ(f.handler.Stats().GoalsReceived(), 4);
    EXPECT_EQ(f.handler.Stats().serieGoalsReceived(), 1);
}

TEST(BreakoutStatsHandler, ALostBallRecordsTheRunningSeriesFirst) {
    BreakoutMatchFixture f;
    f.Start();
    f.match.BrickSmashed();
    f.match.BrickSmashed();
    f.match.BrickSmashed();
    f.match.GoalReceived();
    // The run must be recorded before its count is cleared; in the other order the 3 would be
    // lost.
    EXPECT_EQ(f.Series(), (std::vector<int>{3}));
    EXPECT_EQ(f.handler.Stats().serieBricksSmashed(), 0);
}

TEST(BreakoutStatsHandler, TheHudHidesTheSeriesAfterTwoSecondsWhileItKeepsCounting) {
    BreakoutMatchFixture f;
    f.Start();
    f.match.BrickSmashed();
    f.match.BrickSmashed();
    f.recorder.Take();
    f.Frames(121, 1.0 / 60);  // just over the 2 s window
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished"}));
    EXPECT_TRUE(f.Series().empty()) << "the base timer records nothing of an untimed run";
    // The timeout hid the display but kept the count at 2, so this brick makes it 3 and brings the
    // display back.
    f.match.BrickSmashed();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriCount 3", "Score 75"}));
    f.match.BallHitBoard();
    // One entry of 3 shows that the pause did not split the run into 2 and 1.
    EXPECT_EQ(f.Series(), (std::vector<int>{3}));
}

TEST(BreakoutStatsHandler, RefusesToCountBeforeTheMatchStarted) {
    BreakoutMatchFixture f;
    // The handler is called directly, since its own guard is under test. Each call must throw
    // before it raises an event or changes a count.
    EXPECT_THROW(f.handler.BrickSmashed(), NoStatistics);
    EXPECT_THROW(f.handler.GoalReceived(), NoStatistics);
    EXPECT_THROW(f.handler.BallHitBoard(), NoStatistics);
    EXPECT_TRUE(f.recorder.Take().empty());
    f.Start();
    f.match.BrickSmashed();
    // Exactly one brick's points: the refused one left nothing behind.
    EXPECT_EQ(f.handler.Stats().Score(), 25);
}

TEST(BreakoutStatsHandler, ResetGivesAFreshBreakoutRecord) {
    BreakoutMatchFixture f;
    f.Start();
    f.match.BrickSmashed();
    f.match.GoalReceived();
    f.handler.Reset();
    // Comparing the whole text covers the base members too, so a score or series surviving the
    // reset would show.
    EXPECT_EQ(f.handler.Stats().ToJson(), BreakoutStats().ToJson());
    // The new record takes bricks at once, without another match start, and counts from 0: two
    // bricks give 2, not 3.
    f.match.BrickSmashed();
    f.match.BrickSmashed();
    EXPECT_EQ(f.handler.Stats().serieBricksSmashed(), 2);
}

TEST(BreakoutMatch, HasNoClock) {
    BreakoutMatchFixture f;
    f.Start();
    EXPECT_FALSE(f.match.HasDuration());
    // 600 frames are 10 s against the 5 s in the configuration, so a running clock would have
    // ended the match.
    f.Frames(600, 1.0 / 60);  // twice the configured duration
    EXPECT_FALSE(f.match.ended());
    for (const std::string& heard : f.recorder.Take()) EXPECT_NE(heard, "DurationEnded");
}

TEST(BreakoutMatch, LowGraphicsHidesTheWaterAndTheShockWaves) {
    for (const bool low : {false, true}) {
        BreakoutMatchFixture f;
        GameObject& water = f.engine.CreateObject("Water");
        GameObject& waves = f.engine.CreateObject("Shock waves");
        f.match.waterSurface = water;
        f.match.shockWaveParent = waves;
        // The references are set first because starting the match is what applies the graphics
        // setting. With full graphics both objects must stay visible.
        f.match.StartMatch(BreakoutMatchFixture::Config(low));
        EXPECT_EQ(water.ActiveSelf(), !low) << low;
        EXPECT_EQ(waves.ActiveSelf(), !low) << low;
    }
}

}  // namespace
}  // namespace ruvo
