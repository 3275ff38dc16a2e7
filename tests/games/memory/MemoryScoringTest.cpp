// Memory's statistics record, its scoring handler and its match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/memory/MemoryMatch.h"
#include "games/memory/MemoryStats.h"
#include "games/memory/MemoryStatsHandler.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/StatsJson.h"

namespace ruvo {
namespace {

TEST(MemoryStats, WritesThePairsFoundAfterTheBase) {
    // A fresh record still writes its count, as 0, so the member is present even when no pair was
    // found.
    EXPECT_EQ(testing::OwnMembers(MemoryStats()), R"({"cardMatchesAchieved":0})");
    MemoryStats stats;
    stats.AddCardMatch();
    stats.AddCardMatch();
    EXPECT_EQ(testing::OwnMembers(stats), R"({"cardMatchesAchieved":2})");
}

// Sets up the match with its scoring handler; the duration defaults to 30 s, so a test names one
// only when it matters.
struct MemoryMatchFixture : testing::MatchFixtureOf<MemoryMatch, MemoryStatsHandler> {
    static std::shared_ptr<const MemoryGameConfig> Config(float difficulty, float durationSec = 30.0f) {
        auto config = std::make_shared<MemoryGameConfig>();
        config->difficulty = difficulty;
        config->durationSec = durationSec;
        return config;
    }
};

TEST(MemoryStatsHandler, EveryPairAtDifficultyTenWithoutAMistakeGivesEightHundred) {
    MemoryMatchFixture f;
    f.match.StartMatch(MemoryMatchFixture::Config(10.0f));
    // Drops whatever the start reported, so that heard[0] below belongs to the first pair.
    f.recorder.Take();
    for (int pair = 0; pair < 8; ++pair) {
        f.handler.CardsMatchAchieved();
        f.Frames(60, 1.0 / 60);  // 1 s apart: one series
    }
    const MemoryStats& stats = f.handler.Stats();
    EXPECT_EQ(stats.Score(), 800);
    EXPECT_EQ(stats.cardMatchesAchieved(), 8);
    EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), 8);
    // Only the two ends of the list are pinned: the first pair reports its series count before its
    // score, and the last score heard is the full 8 × 100.
    const std::vector<std::string> heard = f.recorder.Take();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "SeriCount 1");
    EXPECT_EQ(heard[1], "Score 100");
    EXPECT_EQ(heard.back(), "Score 800");
}

TEST(MemoryStatsHandler, AWrongPairClosesTheSeriesFirstThenTakesFivePointsNeverBelowZero) {
    MemoryMatchFixture f;
    f.match.StartMatch(MemoryMatchFixture::Config(3.0f));
    f.handler.CardsMatchAchieved();
    f.handler.CardsMatchAchieved();
    f.recorder.Take();

    // Two pairs made 200 points in a series of 2. The mistake closes that series, which stores the
    // 2 and sets the running count back to 0, and then takes 5 points: 195.
    f.handler.CardsMatchFailed();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished", "Score 195"}));
    EXPECT_EQ(f.handler.Stats().achievedSerieCounts(), std::vector<int>{2});
    EXPECT_EQ(f.handler.inTimeCollectionSeriCount(), 0);

    // A wrong pair with no series running records none and still costs points.
    f.handler.CardsMatchFailed();
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished", "Score 190"}));
    EXPECT_EQ(f.handler.Stats().achievedSerieCounts(), std::vector<int>{2});
    EXPECT_EQ(f.handler.Stats().cardMatchesAchieved(), 2);

    f.handler.Reset();
    // Points added straight to the record are not reported, so the list below holds only what the
    // wrong pair caused: 3 - 5 stops at 0.
    f.handler.Stats().AddScore(3);
    f.handler.CardsMatchFailed();
    EXPECT_EQ(f.handler.Stats().Score(), 0);
    EXPECT_EQ(f.recorder.Take(), (std::vector<std::string>{"SeriTimeFinished", "Score 0"}));
}

TEST(MemoryStatsHandler, RefusesToCountBeforeTheMatchStarted) {
    MemoryMatchFixture f;
    // Both calls throw before anything is reported, and neither leaves a record behind.
    EXPECT_THROW(f.handler.CardsMatchAchieved(), NoStatistics);
    EXPECT_THROW(f.handler.CardsMatchFailed(), NoStatistics);
    EXPECT_TRUE(f.recorder.Take().empty());
    EXPECT_FALSE(f.handler.HasStats());
}

TEST(MemoryMatch, HasNoClockSoTheConfiguredDurationNeverEndsIt) {
    MemoryMatchFixture f;
    EXPECT_FALSE(f.match.HasDuration());
    EXPECT_TRUE(f.match.HasPoints());
    f.recorder.ListenToTheClock(f.match);
    // The configured 1 s is well within the 3 s played, so a running clock would have ended the
    // match. duration() gives 0 all the same, while the difficulty is still read from the
    // configuration.
    f.match.StartMatch(MemoryMatchFixture::Config(4.0f, 1.0f));
    f.RunUntil(3.0);
    EXPECT_FALSE(f.match.ended());
    EXPECT_EQ(f.match.duration(), 0.0f);
    EXPECT_TRUE(f.recorder.Take().empty());
    EXPECT_EQ(f.match.Config().difficulty, 4.0f);
}

}  // namespace
}  // namespace ruvo
