// The statistics record: score floor, series and the JSON the host receives.
#include <gtest/gtest.h>

#include <climits>

#include "match/CollectionStats.h"
#include "tests/support/MatchFixture.h"

namespace ruvo::testing {
namespace {

TEST(GameStats, AFreshRecordSerialisesToTheBaseMembersInTheirDocumentedOrder) {
    EXPECT_EQ(GameStats().ToJson(),
              R"({"Score":0,"achievedSerieCounts":[],"MaxSerieCount":0,"TempoSuccessPercent":0.0,"Repetitions":0})");
}

TEST(GameStats, AGamesRecordAppendsItsMembersAfterTheBase) {
    TestStats stats;
    stats.AddScore(75);
    stats.SerieAchieved(3);
    stats.SerieAchieved(5);
    stats.SerieAchieved(1);
    stats.UpdateTempoSuccessRate(87.5f);
    stats.DidRepetition();
    stats.enemiesHit = 2;
    EXPECT_EQ(stats.ToJson(),
              R"({"Score":75,"achievedSerieCounts":[3,5,1],"MaxSerieCount":5,"TempoSuccessPercent":87.5,)"
              R"("Repetitions":1,"EnemiesHit":2})");
}

// A game counting items, with an accuracy of its own that shows where the JSON takes it from.
struct CountingStats : CollectionStats {
    int CollectAccuracyPercentage() const override { return 1000 + collectablesCollected(); }
};

TEST(CollectionStats, TheGamesThatCountItemsWriteTheSameFourMembersAfterTheBase) {
    CountingStats stats;
    stats.AddScore(50);
    stats.AddEnemyHit();
    for (int i = 0; i < 3; ++i) stats.AddAbleToCollect();
    stats.AddCollected();
    stats.AddCollected();
    EXPECT_EQ(stats.ToJson(),
              R"({"Score":50,"achievedSerieCounts":[],"MaxSerieCount":0,"TempoSuccessPercent":0.0,"Repetitions":0,)"
              R"("EnemiesHit":1,"collectablesCollected":2,"collectablesAbleToCollect":3,"CollectAccuracyPercentage":1002})");
}

TEST(GameStats, TheScoreNeverGoesBelowZeroNorOverflows) {
    struct Case { int start, removed, expected; };
    const Case cases[] = {
        {3, 5, 0},          // a hit at a low score leaves 0
        {0, 1, 0},          // and at 0 stays 0
        {10, 4, 6},
        {10, INT_MAX, 0},
        {10, INT_MIN, INT_MAX},  // taking away a negative amount adds, saturating
    };
    for (const Case& c : cases) {
        GameStats stats;
        stats.AddScore(c.start);
        stats.RemoveScore(c.removed);
        EXPECT_EQ(stats.Score(), c.expected) << c.start << " - " << c.removed;
    }
    GameStats full;
    full.AddScore(INT_MAX);
    full.AddScore(25);
    EXPECT_EQ(full.Score(), INT_MAX);
}

}  // namespace
}  // namespace ruvo::testing
