// Rugby's difficulty table, its statistics record and its scoring handler.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "games/rugby/RugbyDifficulty.h"
#include "games/rugby/RugbyMatch.h"
#include "games/rugby/RugbyStats.h"
#include "games/rugby/RugbyStatsHandler.h"
#include "tests/support/MatchFixture.h"

namespace ruvo {
namespace {

namespace difficulty = rugby_difficulty;

// Pins Rugby's scoring numbers at three levels: free functions of the difficulty, a bare
// statistics record, and the handler that feeds such a record during a running match. The handler
// tests each build a RugbyMatchFixture, which starts a match before the test body. They then
// report catches, touches and lost balls to the handler and read the result from its Stats and, in
// one test, from the recorded events.
TEST(RugbyDifficulty, EachLevelTruncatedGivesItsRowOfTheTable) {
    struct Row {
        float difficulty, minFactor, ballInterval, stayTime, enemySpeed;
        int gap;
        float enemyInterval;
    };
    // The first three value columns fall evenly over the nine steps from 1 to 10: level 4 gives a
    // ball interval of 8.5 − 3 × 5/9 = 6.833. Enemy speed is still 0.5 at 4 and then gains 0.15 a
    // level, so 7 gives 0.95. The 9.9 row repeats the 9 row because the fraction is dropped first.
    const std::vector<Row> rows = {
        {1.0f, 1.0f, 8.5f, 6.0f, 0.5f, 6, 10.0f},   {3.0f, 0.822f, 7.389f, 4.889f, 0.5f, 6, 10.0f},
        {4.0f, 0.733f, 6.833f, 4.333f, 0.5f, 6, 10.0f}, {5.0f, 0.644f, 6.278f, 3.778f, 0.65f, 5, 8.0f},
        {7.0f, 0.467f, 5.167f, 2.667f, 0.95f, 3, 6.0f}, {9.0f, 0.289f, 4.056f, 1.556f, 1.25f, 1, 4.0f},
        {9.9f, 0.289f, 4.056f, 1.556f, 1.25f, 1, 4.0f}, {10.0f, 0.2f, 3.5f, 1.0f, 1.4f, 1, 3.0f},
        {0.0f, 1.0f, 8.5f, 6.0f, 0.5f, 6, 10.0f},   {25.0f, 0.2f, 3.5f, 1.0f, 1.4f, 1, 3.0f},  // clamped
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(difficulty::MinCollectOnTimeFactor(r.difficulty), r.minFactor, 1e-3f) << r.difficulty;
        EXPECT_NEAR(difficulty::SpawnBallEverySeconds(r.difficulty), r.ballInterval, 1e-3f) << r.difficulty;
        EXPECT_NEAR(difficulty::BallStayTime(r.difficulty), r.stayTime, 1e-3f) << r.difficulty;
        EXPECT_NEAR(difficulty::EnemySpeed(r.difficulty), r.enemySpeed, 1e-3f) << r.difficulty;
        EXPECT_EQ(difficulty::EnemiesToSkip(r.difficulty), r.gap) << r.difficulty;
        EXPECT_EQ(difficulty::EnemySpawnEverySeconds(r.difficulty), r.enemyInterval) << r.difficulty;
    }
}

TEST(RugbyStats, AccuracyIsTheCaughtShareRoundedHalfToEven) {
    struct Case {
        int caught, able, percent;
    };
    // The eighths land exactly on a half: 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62,
    // each to its even neighbour. With no ball to collect the result is 0, not a division by zero.
    for (const Case c : {Case{2, 3, 67}, Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{0, 4, 0}, Case{0, 0, 0},
                         Case{4, 4, 100}}) {
        RugbyStats stats;
        // The two counters are independent. If a catch also counted as a ball able to be
        // collected, 2 and 3 would give 40, not 67.
        for (int i = 0; i < c.caught; ++i) stats.AddBallCaught();
        for (int i = 0; i < c.able; ++i) stats.AddBallAbleToCollect();
        EXPECT_EQ(stats.CollectAccuracyPercentage(), c.percent) << c.caught << " of " << c.able;
    }
}

struct RugbyMatchFixture : testing::MatchFixtureOf<RugbyMatch, RugbyStatsHandler> {
    RugbyMatchFixture() {
        auto config = std::make_shared<RugbyGameConfig>();
        config->durationSec = 60.0f;
        match.StartMatch(config);
        // Takes away whatever the start recorded, so the exact event list in the touch test begins
        // with its first catch.
        recorder.Take();
    }
};

TEST(RugbyStatsHandler, ACatchScoresTwentyFiveTimesItsFactorRoundedDown) {
    struct Case {
        float factor;
        int points;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.3 gives 7.5 and so 7 points; 0.999 gives 24.975 and so 24. The smallest factor at level 10
    // has to give 5, though a rounding error just below 0.2 would cut it to 4. A factor above 1
    // counts as 1, and NaN scores nothing.
    for (const Case c : {Case{1.0f, 25}, Case{0.3f, 7}, Case{0.2f, 5}, Case{difficulty::MinCollectOnTimeFactor(10.0f), 5},
                         Case{0.999f, 24}, Case{0.0f, 0}, Case{nan, 0}, Case{7.0f, 25}}) {
        RugbyMatchFixture f;
        f.handler.BallCaught(c.factor);
        EXPECT_EQ(f.handler.Stats().Score(), c.points) << c.factor;
        // The ball counts as caught even when its factor earns no points.
        EXPECT_EQ(f.handler.Stats().ballsCaught(), 1) << c.factor;
    }
}

TEST(RugbyStatsHandler, ATouchCostsTwentyFivePointsDownToZeroAndBreaksTheSeriesLikeALostBall) {
    RugbyMatchFixture f;
    f.handler.BallCaught(0.4f);  // 10 points
    f.handler.BallCaught(0.4f);
    f.handler.PlayerHit();
    EXPECT_EQ(f.handler.Stats().Score(), 0);
    EXPECT_EQ(f.handler.Stats().enemiesHit(), 1);
    f.handler.BallCaught(1.0f);
    f.handler.BallCaught(1.0f);
    f.handler.BallCaught(1.0f);
    f.handler.BallLost();
    EXPECT_EQ(f.handler.Stats().Score(), 75) << "a lost ball takes nothing";
    EXPECT_EQ(f.handler.Stats().BallsLost(), 1);
    EXPECT_EQ(f.handler.Stats().achievedSerieCounts(), (std::vector<int>{2, 3}));
    // The order matters too: a catch announces the series before the score, and a touch closes the
    // series before the score drops. The lost ball announces no score.
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriCount 1", "Score 10", "SeriCount 2", "Score 20",
                                                           "SeriTimeFinished", "Score 0", "SeriCount 1", "Score 25",
                                                           "SeriCount 2", "Score 50", "SeriCount 3", "Score 75",
                                                           "SeriTimeFinished"}));
}

TEST(RugbyStatsHandler, CatchesUpToTenSecondsApartStayOneSeries) {
    RugbyMatchFixture f;
    f.handler.BallCaught(1.0f);
    f.RunUntil(9.9);
    f.handler.BallCaught(1.0f);
    EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), 2);
    // 20.1 is 10.2 s after the second catch, just past its window.
    f.RunUntil(20.1);
    EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), 0) << "the window ran out";
    EXPECT_EQ(f.handler.Stats().achievedSerieCounts(), (std::vector<int>{2}));
}

}  // namespace
}  // namespace ruvo
