// Rugby played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>
#include <string>

#include "games/rugby/RugbyAudioController.h"
#include "games/rugby/RugbyBall.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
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

TEST(RugbyEndToEnd, ABallShrinksShowsItsMarkerOnceCatchableReddensOnTheGroundAndIsLost) {
    RugbyHost host;
    // Difficulty 4: the ball stays 4.33 s; Ruvo waits far left, out of its reach.
    host.Start(CentredBalls(10.0f, 4.0f));
    host.Run(0.3, 100.0f, 0.0f);
    const std::vector<RugbyBall*> balls = host.engine().FindObjectsOfType<RugbyBall>();
    ASSERT_EQ(balls.size(), 1u);
    RugbyBall& ball = *balls.front();
    GameObject& marker = *ball.collectIndicator.Get();
    const SpriteRenderer& ring = *ball.indicatorRenderers.front().Get();
    EXPECT_FALSE(ball.isCollectable());
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_NEAR(ball.transform().LocalScale().x, 0.75f - 0.3f * 0.28f, 0.01f);

    host.Run(0.4, 100.0f, 0.0f);  // past 0.5 s: small enough to catch
    EXPECT_TRUE(ball.isCollectable());
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_EQ(host.Stats().Stats().ballsAbleToCollect(), 1);

    host.Run(1.7 + 2.17, 100.0f, 0.0f);  // landed at 2.35 s, half its stay gone
    EXPECT_FALSE(ball.isFalling());
    EXPECT_NEAR(ball.transform().LocalScale().x, 0.05f, 1e-4f);
    EXPECT_NEAR(ring.color.g, 0.5f, 0.02f) << "half way from white to red";
    EXPECT_EQ(ring.color.r, 1.0f);
    EXPECT_FLOAT_EQ(ball.collectOnTimeFactor(), 1.0f) << "full value until 70 % of the stay";

    host.Run(2.18, 100.0f, 0.0f);  // the stay ran out at 6.68 s; the next ball comes at 6.85 s
    EXPECT_TRUE(host.engine().FindObjectsOfType<RugbyBall>().empty());
    EXPECT_EQ(host.Stats().Stats().BallsLost(), 1);
    EXPECT_EQ(host.Stats().Stats().ballsCaught(), 0);
}

TEST(RugbyEndToEnd, TheStadiumSoundsTheStartEachCatchAndLossAndChantsEveryFortySeconds) {
    RugbyHost host;
    auto& audio = *host.engine().FindObjectOfType<RugbyAudioController>();
    host.Start(CentredBalls(60.0f, 1.0f));
    // Each clip plays on a child of its own, named after it: when each began.
    std::map<std::string, std::vector<double>> began;
    std::set<int> heard;
    for (int i = 0; i < GameHost::FramesIn(46.0); ++i) {
        const bool inTheMiddle = i < GameHost::FramesIn(10.0);
        host.Run(GameHost::kStep, inTheMiddle ? 50.0f : 100.0f, inTheMiddle ? 50.0f : 0.0f);
        Transform& t = audio.transform();
        for (std::size_t c = 0; c < t.ChildCount(); ++c)
            if (GameObject& clip = t.Child(c).gameObject(); heard.insert(clip.InstanceId()).second)
                began[clip.Name()].push_back(host.engine().time().Now());
    }
    const auto at = [&](const char* clip) { return began[clip]; };
    using ::testing::DoubleNear;
    EXPECT_THAT(at("whistle"), ElementsAre(DoubleNear(0.0, 0.05)));
    EXPECT_THAT(at("ole ole"), ElementsAre(DoubleNear(5.0, 0.05), DoubleNear(45.0, 0.05)));
    // The balls of 0 s and 8.5 s caught as they became catchable; Ruvo gone, the later ones lost
    // 2.33 s + 6 s after they came.
    EXPECT_THAT(at("gain"), ElementsAre(DoubleNear(0.52, 0.05), DoubleNear(9.02, 0.05)));
    EXPECT_EQ(at("cheer"), at("gain"));
    EXPECT_EQ(at("firework").size() + at("firework 2").size(), 2u) << "one of the two bangs a catch";
    for (const char* bang : {"firework", "firework 2"})
        for (double t : at(bang)) EXPECT_TRUE(std::abs(t - 1.32) < 0.05 || std::abs(t - 9.82) < 0.05) << t;
    EXPECT_THAT(at("ball lost"), ElementsAre(DoubleNear(25.38, 0.05), DoubleNear(33.88, 0.05), DoubleNear(42.38, 0.05)));
    EXPECT_EQ(at("huu"), at("ball lost"));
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
