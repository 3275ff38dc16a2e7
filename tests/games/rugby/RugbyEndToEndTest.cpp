// Rugby played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/rugby/RugbyBall.h"
#include "platform/animation/Animator.h"
#include "presentation/screens/MatchEndUI.h"
#include "tests/games/rugby/RugbyHost.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Every ball lands on the centre spot: "UNKNOWN" puts them there, and so does a distribution
// of 0 on the middle line of "HORIZONTAL".
std::string CentredBalls(float duration, float difficulty, const char* orientation = "HORIZONTAL") {
    return fmt::format(R"({{"durationSec": {}, "difficulty": {}, "distributionLeft": 0, "distributionRight": 0,)"
                       R"( "orientationType": "{}", "setConfigs": [{{"target": 1}}, {{"target": 1}}]}})",
                       duration, difficulty, orientation);
}

TEST(RugbyEndToEnd, ThreeFullCatchesWithinTheWindowMakeOneSeriesAndTheMatchEndsAtItsFirstDuration) {
    RugbyHost host;
    // Balls every 8.5 s at difficulty 1, each caught the moment it becomes catchable.
    ASSERT_TRUE(host.Start(CentredBalls(20.0f, 1.0f, "UNKNOWN")).Ok());
    host.Run(19.9);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);
    host.Run(0.2);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_RUGBY", "GameInitialized", "GameStarted",
                                          StartsWith("GameEnded_{")));
    EXPECT_THAT(host.Texts().back(), EndsWith(R"("BallsLost":0,"ballsCaught":3,"ballsAbleToCollect":3,"enemiesHit":0,)"
                                              R"("CollectAccuracyPercentage":100})"));
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["Score"], 75);
    EXPECT_EQ(stats["MaxSerieCount"], 3);

    host.Run(10.0);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1) << "the second set entry plays no second period";
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 0);
    EXPECT_TRUE(host.engine().FindObjectsOfType<RugbyBall>().empty()) << "the pitch is cleared";
    EXPECT_EQ(host.engine().time().TimeScale(), 0.0f) << "the game freezes under the end screen";
    EXPECT_EQ(host.engine().FindObjectOfType<MatchEndUI>()->ShownLines(),
              (std::vector<std::string>{"Score: 75", "Biggest Serie: 3", "Accuracy: 100%"}));
}

TEST(RugbyEndToEnd, ALostBallBreaksTheSeriesAndCountsAgainstTheAccuracy) {
    RugbyHost host;
    host.Start(CentredBalls(25.5f, 1.0f));
    host.Run(15.0);  // the balls of 0 s and 8.5 s caught in the middle
    host.Run(10.5, 100.0f, 0.0f);  // far left: the ball of 17 s lands and is lost at 25.35 s
    const nlohmann::json stats = host.Report();
    ASSERT_FALSE(stats.is_null());
    EXPECT_EQ(stats["ballsCaught"], 2);
    EXPECT_EQ(stats["ballsAbleToCollect"], 3);
    EXPECT_EQ(stats["BallsLost"], 1);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 67);
    EXPECT_EQ(stats["Score"], 50) << "a lost ball takes no points";
    EXPECT_EQ(stats["MaxSerieCount"], 2);
}

TEST(RugbyEndToEnd, ALateCatchScoresItsFactorButNeverBelowTheLeast) {
    struct Case {
        float difficulty;
        double comeBackAt;  // Ruvo waits far left, then runs to the ball (about 0.43 s)
        int score;
    };
    // The first ball lands at 2.35 s; at difficulty 10 it stays 1 s, and reached 0.83 of the way
    // through it is worth 0.17, lifted to the least factor 0.2: 5 points. 9.9 plays as 9: the
    // ball stays 1.56 s, and late in it a catch is worth the least factor 0.289: 7 points. At
    // difficulty 1 every catch is worth all 25.
    for (const Case c : {Case{10.0f, 2.8, 5}, Case{9.9f, 3.2, 7}, Case{1.0f, 7.5, 25}}) {
        RugbyHost host;
        host.Start(CentredBalls(static_cast<float>(c.comeBackAt) + 0.6f, c.difficulty));
        host.Run(c.comeBackAt, 100.0f, 0.0f);
        host.Run(0.7);
        const nlohmann::json stats = host.Report();
        ASSERT_FALSE(stats.is_null()) << c.difficulty;
        EXPECT_EQ(stats["ballsCaught"], 1) << c.difficulty;
        EXPECT_EQ(stats["Score"], c.score) << c.difficulty;
    }
}

TEST(RugbyEndToEnd, OpponentsComeFromFourAsSinglesAndFromSevenAsSquadsAcrossRuvosAxis) {
    struct Case {
        float difficulty;
        const char* orientation;
        int leastRunners, mostRunners;
        bool horizontal;  // how they run
    };
    const Case cases[] = {
        {3.9f, "HORIZONTAL", 0, 0, false}, {4.0f, "HORIZONTAL", 1, 1, false}, {6.9f, "VERTICAL", 1, 1, true},
        {7.0f, "HORIZONTAL", 5, 20, false}, {7.0f, "VERTICAL", 3, 20, true}, {10.0f, "BOTH", 0, 0, false},
        {10.0f, "UNKNOWN", 0, 0, false},   {10.0f, "SIDEWAYS", 5, 20, false},  // unknown text runs as HORIZONTAL
    };
    for (const Case& c : cases) {
        RugbyHost host;
        host.Start(fmt::format(R"({{"durationSec": 30, "difficulty": {}, "orientationType": "{}"}})", c.difficulty,
                               c.orientation));
        host.Run(1.0, 100.0f, 0.0f);
        const std::vector<RugbyEnemy*> runners = host.Runners();
        const std::string label = fmt::format("{} {}", c.difficulty, c.orientation);
        EXPECT_GE(runners.size(), static_cast<std::size_t>(c.leastRunners)) << label;
        EXPECT_LE(runners.size(), static_cast<std::size_t>(c.mostRunners)) << label;
        for (const RugbyEnemy* runner : runners) {
            EXPECT_EQ(runner->moveHorizontal(), c.horizontal) << label;
            EXPECT_EQ(runner->moveSineWave(), c.difficulty < 7.0f) << label;
        }
    }
}

TEST(RugbyEndToEnd, ARunnerThatTouchedRuvoRunsOnAndNeverTouchesHimAgain) {
    RugbyHost host(3u);
    // Squads come down every 6 s; Ruvo stands in the middle, where most of each wall is.
    host.Start(R"({"durationSec": 20, "difficulty": 7, "orientationType": "HORIZONTAL"})");
    std::set<int> touched;
    bool ranOnPastHim = false;
    for (int i = 0; i < GameHost::FramesIn(19.9); ++i) {
        host.Run(GameHost::kStep);
        for (RugbyEnemy* runner : host.Runners()) {
            if (!runner->hitPlayer()) continue;
            touched.insert(runner->gameObject().InstanceId());
            ranOnPastHim |= runner->transform().LocalPosition().y < -2.0f;
        }
    }
    host.Run(0.2);
    const nlohmann::json stats = host.Report();
    ASSERT_FALSE(touched.empty());
    EXPECT_TRUE(ranOnPastHim);
    EXPECT_EQ(stats["enemiesHit"], touched.size()) << "one touch per runner";
}

TEST(RugbyEndToEnd, EachMatchStartsItsOwnOpponentsAndAnEasierOneHasNone) {
    RugbyHost host;
    host.Start(R"({"durationSec": 30, "difficulty": 4, "orientationType": "HORIZONTAL"})");
    host.Run(3.0);
    ASSERT_EQ(host.Runners().size(), 1u) << "the first runner comes at once, the next after 10 s";
    // The same level again: its first runner comes at its start, not 10 s after the last one's.
    host.Start(R"({"durationSec": 30, "difficulty": 4, "orientationType": "HORIZONTAL"})");
    host.Run(0.1);
    EXPECT_EQ(host.Runners().size(), 2u);

    host.Start(R"({"durationSec": 30, "difficulty": 2, "orientationType": "HORIZONTAL"})");
    std::set<int> before;
    for (RugbyEnemy* runner : host.Runners()) before.insert(runner->gameObject().InstanceId());
    host.Run(25.0);
    for (RugbyEnemy* runner : host.Runners())
        EXPECT_TRUE(before.contains(runner->gameObject().InstanceId())) << "an easier match sends none";
    EXPECT_FALSE(host.Opponents().started());
}

TEST(RugbyEndToEnd, ASquadWithNoRoomForItsGapIsEmptyAndAPictureOfNoSizeIsRefused) {
    struct Case {
        float width;  // of the pictures: the places across the 20 units of the pitch
        std::size_t runners;
    };
    // Difficulty 7 leaves a gap of 3.
    const Case cases[] = {{5.0f, 1}, {6.6f, 0}, {6.7f, 0}, {30.0f, 0}, {0.0f, 0}, {-1.0f, 0}};
    for (const Case& c : cases) {
        RugbyHost host;
        for (RugbyEnemyTemplate& kind : host.Opponents().enemyTemplates) kind.spriteSize = {c.width, 1.0f};
        host.Start(R"({"durationSec": 30, "difficulty": 7, "orientationType": "HORIZONTAL"})");
        host.Run(0.5);
        EXPECT_EQ(host.Runners().size(), c.runners) << c.width;
    }
}

TEST(RugbyEndToEnd, RuvoRunsOnTheOrientationsAxesAndStandsStillOnceFrozen) {
    struct Case {
        const char* orientation;
        bool sideways, upAndDown;
    };
    for (const Case c : {Case{"HORIZONTAL", true, false}, Case{"VERTICAL", false, true}, Case{"BOTH", true, true},
                         Case{"UNKNOWN", true, false}}) {
        RugbyHost host;
        host.Start(fmt::format(R"({{"durationSec": 3, "difficulty": 1, "orientationType": "{}"}})", c.orientation));
        // All the weight on the left foot and on the front of the plates.
        host.Run(2.0, 100.0f, 0.0f, 100.0f, 0.0f);
        const Vec3 at = host.Ruvo().transform().LocalPosition();
        EXPECT_EQ(at.x < -9.0f, c.sideways) << c.orientation << " " << at.x;
        EXPECT_EQ(at.y > 5.0f, c.upAndDown) << c.orientation << " " << at.y;
        host.Run(1.5, 0.0f, 100.0f, 0.0f, 100.0f);  // the match ends at 3 s
        ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
        EXPECT_EQ(host.Ruvo().anim.Get()->GetSpeed(), 0.0f) << "a frozen frame takes no time to run in";
    }
}

TEST(RugbyEndToEnd, TheAutopilotCatchesMostBallsAndDodgesTheOpponents) {
    struct Case {
        const char* orientation;
        float difficulty;
        int leastAccuracy;  // a squad's single gap at 10 keeps some balls out of reach
    };
    for (const Case c : {Case{"HORIZONTAL", 10.0f, 50}, Case{"VERTICAL", 7.0f, 80}, Case{"BOTH", 5.0f, 90}}) {
        RugbyHost host(11u);
        host.Start(fmt::format(R"({{"durationSec": 40, "difficulty": {}, "distributionLeft": 0.8,)"
                               R"( "distributionRight": 0.8, "orientationType": "{}"}})",
                               c.difficulty, c.orientation));
        host.Autopilot(41.0, true);
        const nlohmann::json stats = host.Report();
        const std::string label = fmt::format("{} {}", c.orientation, c.difficulty);
        ASSERT_FALSE(stats.is_null()) << label;
        EXPECT_GE(stats["ballsAbleToCollect"], 5) << label;
        EXPECT_GE(stats["CollectAccuracyPercentage"], c.leastAccuracy) << label;
        EXPECT_LE(stats["enemiesHit"], 1) << label;
    }
}

}  // namespace
}  // namespace ruvo::testing
