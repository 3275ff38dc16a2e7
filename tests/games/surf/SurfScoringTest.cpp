// Surf's statistics record, its scoring handler and its match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/surf/SurfMatch.h"
#include "games/surf/SurfStats.h"
#include "games/surf/SurfStatsHandler.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "tests/support/MatchFixture.h"

namespace ruvo {
namespace {

// The two counts are raised independently, so a case may hold more caught than ready, or caught
// with none ready at all.
void Count(SurfStats& stats, int collected, int able) {
    for (int i = 0; i < collected; ++i) stats.AddCollected();
    for (int i = 0; i < able; ++i) stats.AddAbleToCollect();
}

TEST(SurfStats, AccuracyIsTheCaughtShareRoundedHalfToEven) {
    struct Case {
        int collected, able, percent;
    };
    // The first two rows belong together: rounding halves up would also turn 87.5 into 88, but it
    // would turn 62.5 into 63, so only the pair pins rounding to even.
    const std::vector<Case> cases = {
        {7, 8, 88},   // 87.5: halves to even
        {5, 8, 62},   // 62.5: halves to even
        {1, 3, 33},
        {2, 3, 67},
        {8, 8, 100},
        {0, 8, 0},
        {0, 0, 0},    // nothing could be caught
        {3, 0, 0},
        {9, 8, 100},  // caught items counted without their ready never read above 100
    };
    for (const Case& c : cases) {
        SurfStats stats;
        Count(stats, c.collected, c.able);
        EXPECT_EQ(stats.CollectAccuracyPercentage(), c.percent) << c.collected << " of " << c.able;
    }
}

/// A Surf match and its handler on one object, heard by a recorder.
struct SurfMatchFixture : testing::MatchFixtureOf<SurfMatch, SurfStatsHandler> {
    // The 60 s duration is far longer than the three seconds of frames the series test runs, so
    // the clock cannot end a match in the middle of it.
    static std::shared_ptr<const SurfGameConfig> Config(bool lowGraphics = false) {
        auto config = std::make_shared<SurfGameConfig>();
        config->durationSec = 60.0f;
        config->lowGraphics = lowGraphics;
        return config;
    }
};

TEST(SurfStatsHandler, CatchesWithinTheWindowMakeASeriesThatAHitRecords) {
    SurfMatchFixture f;
    f.match.StartMatch(SurfMatchFixture::Config());
    // Empties the recorder of whatever the start raised, so the next expectation sees the catches
    // alone.
    f.recorder.Take();
    // Each round reports the item ready before it is caught, as in play, which keeps both counts
    // equal and the accuracy at 100.
    for (int i = 0; i < 3; ++i) {
        f.match.CollectableReadyForCollection();
        f.match.CollectableCollected();
        f.Frames(60, 1.0 / 60);  // 1 s: well within the 2 s window
    }
    // Each catch raises the series count first and the score second, and adds a flat 25 points
    // however long the series is.
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriCount 1", "Score 25", "SeriCount 2", "Score 50",
                                                             "SeriCount 3", "Score 75"}));
    // The hit closes the running series: its length of 3 goes into the achieved list and the live
    // count falls back to 0.
    f.match.EnemyHit();
    EXPECT_EQ(f.recorder.Take(), std::vector<std::string>{"SeriTimeFinished"});

    const SurfStats& stats = f.handler.Stats();
    EXPECT_EQ(stats.achievedSerieCounts(), std::vector<int>{3});
    EXPECT_EQ(stats.EnemiesHit(), 1);
    EXPECT_EQ(stats.Score(), 75);  // a hit takes no points
    EXPECT_EQ(stats.collectablesCollected(), 3);
    EXPECT_EQ(stats.collectablesAbleToCollect(), 3);
    EXPECT_EQ(stats.CollectAccuracyPercentage(), 100);
    EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), 0);

    // A hit with no series running records nothing more, but still counts.
    f.match.EnemyHit();
    EXPECT_EQ(f.handler.Stats().achievedSerieCounts(), std::vector<int>{3});
    EXPECT_EQ(f.handler.Stats().EnemiesHit(), 2);
}

TEST(SurfStatsHandler, RefusesToCountBeforeTheMatchStartedAndResetsToAFreshSurfRecord) {
    SurfMatchFixture f;
    // The handler is called directly, before any match has given it a record. Each call throws
    // before it raises an event, which is why the recorder stays empty.
    EXPECT_THROW(f.handler.CollectableCollected(), NoStatistics);
    EXPECT_THROW(f.handler.EnemyHit(), NoStatistics);
    EXPECT_THROW(f.handler.CollectableReadyForCollection(), NoStatistics);
    EXPECT_TRUE(f.recorder.Take().empty());

    f.match.StartMatch(SurfMatchFixture::Config());
    // These three calls leave every checked value above zero, so the zeros below can only come
    // from the reset.
    f.handler.CollectableReadyForCollection();
    f.handler.CollectableCollected();
    f.handler.EnemyHit();
    f.handler.Reset();
    // Fetched after Reset, so the reference is to the record the reset left in place.
    const SurfStats& fresh = f.handler.Stats();
    EXPECT_EQ(fresh.Score(), 0);
    EXPECT_EQ(fresh.EnemiesHit(), 0);
    EXPECT_EQ(fresh.collectablesCollected(), 0);
    EXPECT_EQ(fresh.collectablesAbleToCollect(), 0);
    EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), 0);
}

TEST(SurfMatch, HidesTheWaterOnlyUnderLowGraphics) {
    for (const bool low : {false, true}) {
        SurfMatchFixture f;
        GameObject& water = f.engine.CreateObject("Water");
        f.match.waterSurface = water;
        f.match.StartMatch(SurfMatchFixture::Config(low));
        EXPECT_EQ(water.ActiveSelf(), !low) << "lowGraphics " << low;
    }
}

TEST(SurfMatch, ABadConfigurationChangesNothingAndNoWaterIsNoProblem) {
    SurfMatchFixture f;
    GameObject& water = f.engine.CreateObject("Water");
    f.match.waterSurface = water;
    // This configuration is of another game's type, yet asks for low graphics. If the match
    // applied it before checking the type, the water would be hidden and the check below would
    // fail.
    auto wrongGame = std::make_shared<testing::TestConfig>();
    wrongGame->lowGraphics = true;
    EXPECT_THROW(f.match.StartMatch(wrongGame), std::invalid_argument);
    EXPECT_THROW(f.match.StartMatch(nullptr), std::invalid_argument);
    EXPECT_TRUE(water.ActiveSelf());
    EXPECT_FALSE(f.handler.HasStats());

    // With no water set, a start under low graphics has nothing to hide and must still succeed.
    f.match.waterSurface.Reset();
    f.match.StartMatch(SurfMatchFixture::Config(true));
    EXPECT_TRUE(f.match.started());
}

}  // namespace
}  // namespace ruvo
