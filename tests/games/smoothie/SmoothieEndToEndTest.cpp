// Smoothie played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives, and on the scene where
// nothing is sent (the sky, the fruit left on screen, the cheers).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "tests/games/smoothie/SmoothieHost.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Counts how often the stats handler raises OnBigSerieAchieved. It is a Component so that it can
// sit on an object in the host's engine and be subscribed by member function, as game code would
// be.
class CheerCounter : public Component {
public:
    int cheers = 0;
    void Cheered() { ++cheers; }
};

// Counts only cheers raised after the call, so the tests call it right after Start and before the
// first catch. The counter belongs to the host's engine: use the reference only while the host
// lives.
CheerCounter& CountCheers(SmoothieHost& host) {
    auto& counter = host.engine().CreateObject("CheerCounter").AddComponent<CheerCounter>();
    host.Stats().OnBigSerieAchieved.Subscribe(&counter, &CheerCounter::Cheered);
    return counter;
}

// Ruvo at the top of his band, above every fruit: each one is missed.
constexpr float kTarget = 10.0f;

// A match with a single set sends no SetEnded_ message; its figures arrive with GameEnded_ alone.
// As the autopilot misses nothing, caught, able to collect, the current streak and the longest
// streak must all be the same number.
TEST(SmoothieEndToEnd, OneSetSendsOnlyTheMatchEndWithTheFruitMembersLast) {
    SmoothieHost host;
    ASSERT_TRUE(host.Start(R"({"durationSec": 20, "setConfigs": [{"target": 10}], "difficulty": 10})").Ok());
    host.Autopilot(21.0);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SMOOTHIE", "GameInitialized",
                                          "GameStarted", StartsWith("GameEnded_{")));
    const nlohmann::json stats = host.Report();
    const int caught = stats["collectablesCollected"];
    EXPECT_GT(caught, 100) << "a fruit every 0.13 s, and the autopilot misses none";
    EXPECT_EQ(stats["collectablesAbleToCollect"], caught);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 100);
    // Each fruit is worth 25 points, with no bonus for the streak.
    EXPECT_EQ(stats["Score"], 25 * caught);
    EXPECT_EQ(stats["serieFruitsCollected"], caught);
    EXPECT_EQ(stats["EnemiesHit"], 0);
    EXPECT_EQ(stats["achievedSerieCounts"], nlohmann::json::array({caught})) << "the streak running at the end is recorded";
    EXPECT_EQ(stats["MaxSerieCount"], caught);

    // The order is checked on the raw text because a parsed nlohmann::json object sorts its keys
    // and would hide it.
    const std::string& text = host.bridge().sent.back().text;
    // If "Repetitions" were absent, at would be npos, the largest size_t, and the first comparison
    // below would fail, so this needs no check of its own.
    std::size_t at = text.find("\"Repetitions\"");
    for (const char* member : {"EnemiesHit", "collectablesCollected", "collectablesAbleToCollect",
                               "CollectAccuracyPercentage", "serieFruitsCollected"}) {
        // The quotes are part of the search, so a name that is only a piece of a longer member
        // name does not match.
        const std::size_t next = text.find(std::string("\"") + member + "\"");
        ASSERT_NE(next, std::string::npos) << member;
        EXPECT_GT(next, at) << member << " follows the members before it";
        at = next;
    }
    EXPECT_EQ(host.FruitOnScreen(), 0u) << "the match end clears the beach";
}

// Cheers come at each multiple of 50 in the unbroken streak. Stopping at 49, 50, 100 and 149
// checks both sides of the first threshold and that nothing more is raised between 100 and 150.
TEST(SmoothieEndToEnd, FiftyInARowCheerOnceAndAHundredTwice) {
    SmoothieHost host;
    host.Start(R"({"durationSec": 40, "setConfigs": [{"target": 10}], "difficulty": 10})");
    const CheerCounter& counter = CountCheers(host);
    host.CatchUntil(49);
    EXPECT_EQ(counter.cheers, 0);
    host.CatchUntil(50);
    EXPECT_EQ(counter.cheers, 1);
    // One frame lets the scene act on the cheer before the dolphin is looked up. The match is
    // still in its first minute here, so the sky is the day one.
    host.Frames(1);
    EXPECT_NE(host.engine().FindObject("dolphin"), nullptr) << "dolphins jump by day";
    host.CatchUntil(100);
    EXPECT_EQ(counter.cheers, 2);
    host.CatchUntil(149);
    EXPECT_EQ(counter.cheers, 2);
}

// Catches a given number, then misses all the rest. A broken streak of 49 or 2 goes into
// achievedSerieCounts, while a single catch leaves the list empty. None of the cases reaches 50,
// so no cheer may be heard.
TEST(SmoothieEndToEnd, AMissRecordsTheStreakOnlyFromTwoOn) {
    struct Case {
        int caught;
        nlohmann::json recorded;
    };
    // In braces {49} becomes the JSON array [49]; the empty list has to be written as array(),
    // since empty braces would give null.
    for (const Case& c : {Case{49, {49}}, Case{2, {2}}, Case{1, nlohmann::json::array()}}) {
        SCOPED_TRACE(c.caught);
        SmoothieHost host;
        host.Start(R"({"durationSec": 30, "setConfigs": [{"target": 10}], "difficulty": 5})");
        const CheerCounter& counter = CountCheers(host);
        host.CatchUntil(c.caught);
        // Holding for the full 30 s after the catches outlasts what is left of the match, so the
        // report is there to read.
        host.Hold(30.0, kTarget);
        const nlohmann::json stats = host.Report();
        ASSERT_FALSE(stats.is_null());
        EXPECT_EQ(stats["collectablesCollected"], c.caught);
        EXPECT_EQ(stats["achievedSerieCounts"], c.recorded);
        EXPECT_EQ(stats["serieFruitsCollected"], 0) << "the miss broke the streak";
        EXPECT_GT(stats["collectablesAbleToCollect"], c.caught);
        EXPECT_EQ(counter.cheers, 0);
    }
}

// The first match is cut off after 3 s of its 30. At difficulty 8 fruit moves 9 units a second and
// needs about 2.1 s to the line, so some is already caught and more is under way. The second
// report must hold its own fruit only, each scored once.
TEST(SmoothieEndToEnd, ASecondStartInTheSceneCountsEachFruitOnce) {
    SmoothieHost host;
    host.Start(R"({"durationSec": 30, "setConfigs": [{"target": 10}], "difficulty": 8})");
    host.Autopilot(3.0);
    host.Start(R"({"durationSec": 8, "setConfigs": [{"target": 10}], "difficulty": 8})");
    host.Autopilot(9.0, true);
    const nlohmann::json stats = host.Report();
    ASSERT_TRUE(stats.is_object());
    const int caught = stats["collectablesCollected"];
    EXPECT_GT(caught, 30);
    EXPECT_EQ(stats["collectablesAbleToCollect"], caught);
    EXPECT_EQ(stats["Score"], 25 * caught);
    EXPECT_EQ(stats["serieFruitsCollected"], caught);
}

// With nothing able to be collected there is no ratio to take, and the report must still carry the
// number 0.
TEST(SmoothieEndToEnd, NoFruitAtTheLineGivesAccuracyZero) {
    SmoothieHost host;
    // At difficulty 1 a fruit needs 9.6 s from its spawn to the line.
    host.Start(R"({"durationSec": 5, "setConfigs": [{"target": 10}], "difficulty": 1})");
    host.Autopilot(6.0);
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["collectablesAbleToCollect"], 0);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 0);
}

TEST(SmoothieEndToEnd, SetsEndWithAnEmptyBeachAndTheNextSetTakesItsTargetAndAFreshStreak) {
    SmoothieHost host;
    host.Start(R"({"durationSec": 10, "setConfigs": [{"target": 10}, {"target": 20}], "difficulty": 5})");
    host.Autopilot(10.0, false);
    // Steps one frame at a time until the set end is sent, so the checks below see the scene at
    // that very moment and not some frames later. The limit of 60 steps keeps a set that never
    // ends from hanging the test.
    for (int i = 0; i < 60 && host.CountStartingWith("SetEnded_") == 0; ++i) host.Autopilot(SmoothieHost::kStep);
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1);
    const nlohmann::json first = host.Report("SetEnded_");
    EXPECT_GT(first["collectablesCollected"], 20);
    EXPECT_EQ(first["serieFruitsCollected"], first["collectablesCollected"]);
    EXPECT_EQ(first["achievedSerieCounts"], nlohmann::json::array({first["collectablesCollected"]}))
        << "the set's unbroken streak is its series";
    EXPECT_EQ(host.FruitOnScreen(), 0u) << "fruit running or fading go with the set";
    host.Hold(3.0, 5.0f);
    EXPECT_EQ(host.FruitOnScreen(), 0u) << "nothing comes between sets";
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);

    ASSERT_TRUE(host.Call(host.Manager(), "startNextSet").Ok());
    // Read before any frame runs: startNextSet itself must apply the new target and clear the
    // streak.
    EXPECT_EQ(host.Player().configTarget(), 20.0f);
    EXPECT_EQ(host.Stats().Stats().serieFruitsCollected(), 0);
    host.Frames(1);
    EXPECT_EQ(host.FruitOnScreen(), 1u) << "the next set's first fruit comes at once";
    host.Autopilot(10.5, true);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SMOOTHIE", "GameInitialized",
                                          "GameStarted", StartsWith("SetEnded_{"), StartsWith("GameEnded_{")));
    EXPECT_EQ(host.Report()["CollectAccuracyPercentage"], 100);
}

// The sky is day at first, night from 60 s and day again from 120 s. The checks stand 0.1 s to
// either side of each turn, at 59.9, 60.1, 119.9 and 120.1 s; the last 30 s bring the first set to
// its end.
TEST(SmoothieEndToEnd, TheSkyTurnsAtEachNewFullMinuteOfTheScene) {
    SmoothieHost host;
    host.Start(R"({"durationSec": 150, "setConfigs": [{"target": 10}, {"target": 10}], "difficulty": 1})");
    SmoothieBackgroundHandler& sea = host.Background();
    // Compares the sprite that is shown, so the picture is tested and not only the isDay flag.
    const auto night = [&] { return host.Background().sky->sprite == sea.nightSky; };
    host.RunFor(59.9);
    EXPECT_FALSE(night());
    host.RunFor(0.2);
    EXPECT_TRUE(night());
    EXPECT_FALSE(sea.isDay());
    host.RunFor(59.8);
    EXPECT_TRUE(night());
    host.RunFor(0.2);
    EXPECT_FALSE(night());
    host.RunFor(30.0);
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1);

    // The minutes already used in this scene turn nothing in the second set.
    host.Call(host.Manager(), "startNextSet");
    // The set's own 60 s and 120 s fall between the checks at 50, 100 and 150 s. A turn at 60
    // would show as night at 100, even if a second one at 120 had undone it by 150.
    for (int minute = 0; minute < 3; ++minute) {
        host.RunFor(50.0);
        EXPECT_FALSE(night()) << minute;
    }
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
}

// Force over target gives the share of the band, held between 0 and 1: 20 of 40 is the middle, 80
// goes no higher than 40, and -5 no lower than 0.
TEST(SmoothieEndToEnd, ForceMovesRuvoWithinHisBandAndTwiceTheTargetNoHigher) {
    SmoothieHost host;
    host.Start(R"({"durationSec": 30, "setConfigs": [{"target": 40}], "difficulty": 1})");
    const SmoothiePlayerController& ruvo = host.Player();
    // The band is narrowed by half the sprite's height at both ends, so that his edges, not his
    // centre, meet the ground and top markers.
    const float half = ruvo.sprite->bounds().size.y / 2.0f;
    const float low = ruvo.groundPosY->transform().LocalPosition().y + half;
    const float high = ruvo.topPosY->transform().LocalPosition().y - half;
    struct Case {
        float force;
        float y;
    };
    for (const Case& c : {Case{0.0f, low}, Case{40.0f, high}, Case{80.0f, high}, Case{20.0f, (low + high) / 2.0f},
                          Case{-5.0f, low}}) {
        SCOPED_TRACE(c.force);
        // A second at the same force gives him time to arrive before the height is compared.
        host.Hold(1.0, c.force);
        EXPECT_NEAR(ruvo.transform().LocalPosition().y, c.y, 1e-3f);
    }
}

TEST(SmoothieEndToEnd, WithoutAPositiveTargetRuvoKeepsHisHeight) {
    // Each piece is spliced into an object left open, hence the leading comma; the empty one
    // leaves out setConfigs altogether.
    for (const char* sets : {R"()", R"(, "setConfigs": [{"target": 0}])", R"(, "setConfigs": [{"target": -10}])"}) {
        SCOPED_TRACE(sets);
        SmoothieHost host;
        ASSERT_TRUE(host.Start(std::string(R"({"durationSec": 3, "difficulty": 3)") + sets + "}").Ok());
        for (const float force : {0.0f, 5.0f, 1e9f}) host.Hold(0.5, force);
        EXPECT_EQ(host.Player().transform().LocalPosition().y, SmoothiePlayerController::kStartY);
        // Together with the three holds of 0.5 s this makes 3.5 s, past the 3 s match.
        host.RunFor(2.0);
        EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1) << "the match runs and reports as any other";
    }
}

TEST(SmoothieEndToEnd, ASetWithoutAPositiveTargetKeepsRuvoWhereTheLastSetLeftHim) {
    SmoothieHost host;
    host.Start(R"({"durationSec": 2, "setConfigs": [{"target": 10}, {"target": -3}], "difficulty": 3})");
    host.Hold(2.1, 7.0f);
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1);
    const float left = host.Player().transform().LocalPosition().y;
    // Without this difference, a set that put him back at the start height would pass unnoticed.
    ASSERT_NE(left, SmoothiePlayerController::kStartY);
    host.Call(host.Manager(), "startNextSet");
    for (const float force : {0.0f, 3.0f, 1e9f}) host.Hold(0.5, force);
    EXPECT_EQ(host.Player().transform().LocalPosition().y, left);
}

// 5.7 counts as 5 and 9.99 as 9, not 10; 0 is raised to 1 and 11 lowered to 10. Speed is the level
// plus 1, while scale falls evenly from 0.4 to 0.2 and frequency rises from 1 to 2 over the nine
// steps: level 5 is 4/9 of the way, so 0.3111 and 1.4444.
TEST(SmoothieEndToEnd, DifficultyIsTruncatedThenClamped) {
    struct Case {
        const char* difficulty;
        float speed;
        float scale;
        float frequency;
    };
    for (const Case& c : {Case{"0", 2.0f, 0.4f, 1.0f}, Case{"11", 11.0f, 0.2f, 2.0f}, Case{"9.99", 10.0f, 0.2222f, 1.8889f},
                          Case{"5.7", 6.0f, 0.3111f, 1.4444f}}) {
        SCOPED_TRACE(c.difficulty);
        SmoothieHost host;
        host.Start(std::string(R"({"durationSec": 5, "setConfigs": [{"target": 10}], "difficulty": )") + c.difficulty + "}");
        EXPECT_FLOAT_EQ(host.Spawner().getMoveSpeed(), c.speed);
        EXPECT_NEAR(host.Spawner().collectableScale(), c.scale, 1e-4f);
        EXPECT_NEAR(host.Spawner().frequency(), c.frequency, 1e-4f);
    }
}

TEST(SmoothieEndToEnd, TheStreamsPhaseFollowsTheGameClockNotTheMatch) {
    // Every call builds a new host with the same default seed, so the idle time before Start is
    // the only thing that can change the height.
    const auto firstFruitY = [](double idleFirst) {
        SmoothieHost host;
        host.RunFor(idleFirst);
        host.Start(R"({"durationSec": 5, "setConfigs": [{"target": 10}], "difficulty": 1})");
        host.Frames(1);
        return host.engine().FindObjectOfType<SmoothieCollectable>()->transform().LocalPosition().y;
    };
    EXPECT_EQ(firstFruitY(1.5), firstFruitY(1.5)) << "the same moment, the same height";
    EXPECT_NE(firstFruitY(0.0), firstFruitY(1.5));
}

TEST(SmoothieEndToEnd, LeftFruitDoNotPileUpInTheLiveList) {
    SmoothieHost host;
    host.Start(R"({"durationSec": 60, "setConfigs": [{"target": 10}], "difficulty": 10})");
    // A fruit crosses the 44 units in 4 s, so 20 s is five crossings; a list that kept them all
    // would hold over 150.
    host.Hold(20.0, kTarget);  // every fruit missed and gone at the left edge
    // 44 units from spawn to the left edge at 11 a second, a fruit every 1.4 units.
    EXPECT_LE(host.Spawner().liveItems().size(), 33u);
    // Equal counts show that the list keeps no entry for fruit that has left the scene.
    EXPECT_EQ(host.Spawner().liveItems().size(), host.FruitOnScreen());
}

}  // namespace
}  // namespace ruvo::testing
