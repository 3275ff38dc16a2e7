// Jungle played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/jungle/JungleCollectable.h"
#include "games/jungle/JungleStats.h"
#include "platform/physics/Trigger3D.h"
#include "tests/games/jungle/JungleHost.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Every fruit at the top of the arena with an enemy at the bottom under it.
void OnlyUpMoves(JungleHost& host) { host.Spawner().verticalMovePattern.moves = {PatternMove::UP}; }

TEST(JungleEndToEnd, OneSetEndsTheMatchDirectlyWithoutASetEnd) {
    JungleHost host;
    ASSERT_TRUE(host.Start(JungleConfig(R"("setConfigs": [{"target": 10}], "setSides": ["LEFT"])")).Ok());
    host.Push(9.9, 5.0f);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);
    host.Push(0.2, 5.0f);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_JUNGLE", "GameInitialized", "GameStarted",
                                          StartsWith("GameEnded_{")));
    EXPECT_EQ(host.Spawner().LiveItemCount(), 0u) << "the river is cleared of fruits and enemies";
}

TEST(JungleEndToEnd, SetsWaitForTheHostAndEachReportsItsOwnRecord) {
    JungleHost host;
    host.Start(JungleConfig(R"("setConfigs": [{"target": 10}, {"target": 20}], "setSides": ["LEFT", "RIGHT"])"));
    host.Push(10.1, 50.0f);
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1);
    EXPECT_EQ(host.Spawner().LiveItemCount(), 0u);
    EXPECT_TRUE(host.engine().FindObjectsOfType<JungleCollectable>().empty());
    std::vector<std::string> members;
    for (const SentMessage& m : host.bridge().sent)
        if (m.text.starts_with("SetEnded_")) {
            const auto record = nlohmann::ordered_json::parse(m.text.substr(9));
            for (const auto& [key, value] : record.items()) members.push_back(key);
        }
    EXPECT_THAT(std::vector<std::string>(members.end() - 4, members.end()),
                ElementsAre("EnemiesHit", "collectablesCollected", "collectablesAbleToCollect",
                            "CollectAccuracyPercentage"));

    // Between sets nothing comes and Ruvo does not move.
    const Vec3 resting = host.RuvoAt();
    host.Push(3.0, 0.0f);
    EXPECT_TRUE(host.engine().FindObjectsOfType<JungleCollectable>().empty());
    EXPECT_FLOAT_EQ(host.RuvoAt().y, resting.y);

    host.Call(host.Manager(), "startNextSet");
    host.Push(2.0, 20.0f);
    EXPECT_NEAR(host.RuvoAt().x, 5.0f, 0.01f) << "the second set trains the right side";
    EXPECT_NEAR(host.RuvoAt().y, 2.4f, 0.01f) << "the second set's target is the top of the band";
    EXPECT_FALSE(host.engine().FindObjectsOfType<JungleCollectable>().empty()) << "a fresh fill";
    host.Push(8.2, 20.0f);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 1);
}

TEST(JungleEndToEnd, ACatcherOfEveryFruitReadsAHundredPercent) {
    JungleHost host;
    OnlyUpMoves(host);
    host.Start(JungleConfig(R"("setConfigs": [{"target": 10}])", 15));
    host.Push(15.1, 30.0f);  // above the target: held at the top of the band
    const nlohmann::json stats = host.Report();
    const int caught = stats["collectablesCollected"];
    EXPECT_GT(caught, 10);
    EXPECT_EQ(stats["collectablesAbleToCollect"], caught) << "each fruit reached depth 0 before he touched it";
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 100);
    EXPECT_EQ(stats["EnemiesHit"], 0);
    EXPECT_EQ(stats["Score"], 25 * caught);
}

TEST(JungleEndToEnd, AFruitTouchedBeforeDepthZeroCountsAsCollectedOnly) {
    JungleHost host;
    OnlyUpMoves(host);
    // Ruvo's volume moved ahead of the collection depth: he touches each fruit before it is ready.
    host.Ruvo().gameObject().GetComponent<BoxTrigger3D>()->SetOffset({0.0f, 0.0f, 3.0f});
    host.Start(JungleConfig(R"("setConfigs": [{"target": 10}])", 8));
    host.Push(8.1, 30.0f);
    const nlohmann::json stats = host.Report();
    EXPECT_GT(stats["collectablesCollected"].get<int>(), 3);
    EXPECT_EQ(stats["collectablesAbleToCollect"], 0);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 0) << "no fruit ready: no share to take";
}

TEST(JungleEndToEnd, HitsTakePointsButTheScoreStopsAtZero) {
    JungleHost host;
    OnlyUpMoves(host);
    host.Start(JungleConfig(R"("setConfigs": [{"target": 10}])", 15));
    host.Push(15.1, 0.0f);  // at the bottom of the band, under every fruit and on every enemy
    const nlohmann::json stats = host.Report();
    EXPECT_GT(stats["EnemiesHit"].get<int>(), 2);
    EXPECT_EQ(stats["collectablesCollected"], 0);
    EXPECT_EQ(stats["Score"], 0);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 0);
}

TEST(JungleEndToEnd, AHitAfterCatchesTakesTwentyFiveAndEndsTheSeries) {
    JungleHost host;
    OnlyUpMoves(host);
    host.Start(JungleConfig(R"("setConfigs": [{"target": 10}])", 30));
    host.Push(5.0, 30.0f);
    const int caught = host.Stats().Stats().collectablesCollected();
    ASSERT_GT(caught, 2);
    // Down into the next enemy's way, then up again.
    for (int i = 0; i < 100 && host.Stats().Stats().EnemiesHit() == 0; ++i) host.Push(0.1, 0.0f);
    ASSERT_EQ(host.Stats().Stats().EnemiesHit(), 1);
    host.Push(0.02, 30.0f);
    const JungleStats& stats = host.Stats().Stats();
    EXPECT_EQ(stats.Score(), 25 * stats.collectablesCollected() - 25);
    EXPECT_EQ(stats.MaxSerieCount(), caught) << "the series of catches ended with the hit";
}

TEST(JungleStats, AccuracyIsTheRoundedShareDividedFirstAndNotCapped) {
    struct Case {
        int collected, able, percent;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 3, 33}, Case{1, 8, 12}, Case{3, 8, 38}, Case{2, 1, 200}}) {
        JungleStats stats;
        for (int i = 0; i < c.collected; ++i) stats.AddCollected();
        for (int i = 0; i < c.able; ++i) stats.AddAbleToCollect();
        EXPECT_EQ(stats.CollectAccuracyPercentage(), c.percent) << c.collected << " of " << c.able;
    }
}

}  // namespace
}  // namespace ruvo::testing
