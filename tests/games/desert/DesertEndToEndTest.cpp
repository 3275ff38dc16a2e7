// Desert played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/desert/DesertCollectable.h"
#include "games/desert/DesertCollectablesController.h"
#include "games/desert/DesertEnemy.h"
#include "games/desert/DesertMatch.h"
#include "games/desert/DesertMatchUI.h"
#include "input/Arena.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/screens/MatchEndUI.h"
#include "tests/games/desert/DesertHost.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The force that keeps Ruvo's body on the wave's centre line (y 0), with a set target of 20.
constexpr float kOnTheRow = 12.0f;

TEST(DesertEndToEnd, TwoSetsReportEachSetAloneAndWaitForTheHostBetween) {
    DesertHost host;
    ASSERT_TRUE(host.Start(R"({"durationSec": 5, "difficulty": 2, "trainingType": "PLAIN",
                               "setConfigs": [{"target": 20}, {"target": 20}]})")
                    .Ok());
    // Stops one frame short of the 5 s, so the next push of a single step is the frame in which
    // the set must end.
    host.Push(5.0 - DesertHost::kStep, kOnTheRow);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 0);
    host.Push(DesertHost::kStep, kOnTheRow);
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1) << "in the first frame at or after the set's duration";

    // Items already collected are still on their way to the score and may outlive the set. Those
    // not collected must be gone in the same frame.
    for (const DesertCollectable* item : host.engine().FindObjectsOfType<DesertCollectable>())
        EXPECT_TRUE(item->collected()) << "the set end cleared all but the items flying to the score";
    host.Push(3.0, kOnTheRow);
    EXPECT_TRUE(host.engine().FindObjectsOfType<DesertCollectable>().empty()) << "and those arrived";
    // The whole list of messages is compared, in order, so an extra or repeated message fails as
    // well as a missing one.
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_DESERT", "GameInitialized",
                                          "GameStarted", StartsWith("SetEnded_{")))
        << "nothing until the host starts the next set";
    const nlohmann::json first = host.Report("SetEnded_");
    EXPECT_GT(first["collectablesCollected"], 5) << "Ruvo on the row collects it";

    host.Call(host.Manager(), "startNextSet");
    // No force leaves Ruvo on the ground, below the row, so the second set collects less than the
    // first and the two reports can be told apart.
    host.Push(5.1, 0.0f);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 1);
    const nlohmann::json last = host.Report("GameEnded_");
    const auto& sets = host.Stats().statsPerSet();
    ASSERT_EQ(sets.size(), 2u);
    // Comparing with the stored record of the second set shows that nothing of the first set was
    // added into the final report.
    EXPECT_EQ(last, nlohmann::json::parse(sets[1].Stats->ToJson())) << "set 2's record only";
    EXPECT_LT(last["collectablesCollected"], first["collectablesCollected"]);
}

TEST(DesertEndToEnd, TheStatisticsAddTheCollectionMembersAfterTheSharedOnes) {
    DesertHost host(5u);
    host.Start(R"({"durationSec": 12, "difficulty": 6, "setConfigs": [{"target": 20}]})");
    // 24 pushes of half a second fill the 12 s. The force swings between 2 and 18, so Ruvo moves
    // up and down through the items instead of staying at one height.
    for (int i = 0; i < 24; ++i) host.Push(0.5, 10.0f + 8.0f * std::sin(0.6f * static_cast<float>(i)));
    host.Push(0.2, 0.0f);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
    std::string text;
    // The raw text is needed here: the order of the members as sent can be seen in it but may be
    // lost once it is parsed.
    for (const auto& m : host.bridge().sent)
        if (m.text.starts_with("GameEnded_")) text = m.text;
    const std::vector<std::string> order{"\"Score\"", "\"Repetitions\"", "\"EnemiesHit\"", "\"collectablesCollected\"",
                                         "\"collectablesAbleToCollect\"", "\"CollectAccuracyPercentage\""};
    // Starting from 0 works for the first member too, because the text opens with the message's
    // name and so its position is above 0.
    std::size_t at = 0;
    for (const std::string& member : order) {
        const std::size_t found = text.find(member);
        ASSERT_NE(found, std::string::npos) << member;
        EXPECT_GT(found, at) << member << " comes after the one before it";
        at = found;
    }
    const nlohmann::json stats = host.Report();
    const int collected = stats["collectablesCollected"], able = stats["collectablesAbleToCollect"];
    // At least one item must have been collectable, or the share below would divide by zero.
    ASSERT_GT(able, 0);
    EXPECT_GT(collected, 0);
    EXPECT_LE(collected, able);
    const float share = static_cast<float>(collected) / static_cast<float>(able) * 100.0f;
    // nearbyint rounds halves to the even number in the default rounding mode, so 62.5 becomes 62
    // where the usual rounding would give 63. The expected value has to be rounded in the same way
    // as the reported one.
    EXPECT_EQ(stats["CollectAccuracyPercentage"], static_cast<int>(std::nearbyint(share)));
    // Each item is worth 25 points, so 10 items make 250.
    EXPECT_EQ(stats["Score"], 25 * collected);
    EXPECT_EQ(host.engine().FindObjectOfType<MatchEndUI>()->ShownLines(),
              (std::vector<std::string>{"Score: " + std::to_string(25 * collected),
                                        "Biggest Serie: " + std::to_string(stats["MaxSerieCount"].get<int>()),
                                        "Accuracy: " + std::to_string(stats["CollectAccuracyPercentage"].get<int>()) + "%"}));
}

// At difficulty 3 and below each set opens with a row and no enemy ever comes; above, no row,
// enemies come, and the stream keeps the speed of the whole level below.
TEST(DesertEndToEnd, DifficultyThreeOpensWithARowAndAboveItEnemiesCome) {
    // The difficulty is kept as text so that it reaches the JSON exactly as written, fraction
    // included.
    struct Case {
        const char* difficulty;
        bool row;
        bool enemies;
        float speed;
    };
    // 3.5 sits between the two rules: it counts as above 3 for rows and enemies, but its speed is
    // that of level 3. In these cases the speed is the whole level plus 1, so 3.5 gives 4 and 10
    // gives 11.
    for (const Case& c : {Case{"3", true, false, 4.0f}, Case{"3.5", false, true, 4.0f}, Case{"10", false, true, 11.0f}}) {
        SCOPED_TRACE(c.difficulty);
        DesertHost host(9u);
        host.Start(std::string(R"({"durationSec": 40, "setConfigs": [{"target": 20}], "difficulty": )") + c.difficulty + "}");
        host.Frames(1);
        const auto items = host.engine().FindObjectsOfType<DesertCollectable>().size();
        // The items are counted after a single frame. A row puts more than ten there at once,
        // which the normal stream does not reach that early.
        EXPECT_EQ(items > 10, c.row) << items << " items after the first frame";
        EXPECT_FLOAT_EQ(host.engine().FindObjectOfType<DesertCollectablesController>()->getMoveSpeed(), c.speed);
        bool enemySeen = false;
        // Up to 15 s in steps of half a second. The loop ends at the first enemy, so only a
        // difficulty without enemies plays the full time.
        for (int i = 0; i < 30 && !enemySeen; ++i) {
            host.Push(0.5, 0.0f);
            enemySeen = !host.engine().FindObjectsOfType<DesertEnemy>().empty();
        }
        EXPECT_EQ(enemySeen, c.enemies);
    }
}

TEST(DesertEndToEnd, EnemiesHitRuvoOnTheGroundAndEachCountsOnce) {
    DesertHost host(3u);
    host.Start(R"({"durationSec": 20, "difficulty": 10, "setConfigs": [{"target": 20}]})");
    // Force 0 for the whole match keeps Ruvo at the animals' level and away from the items, so
    // hits are expected and the collection figures must all be 0.
    host.Push(20.1, 0.0f);
    const nlohmann::json stats = host.Report();
    ASSERT_FALSE(stats.is_null());
    const int hits = stats["EnemiesHit"];
    EXPECT_GT(hits, 0) << "Ruvo on the ground runs into the animals";
    EXPECT_EQ(stats["collectablesCollected"], 0);
    EXPECT_EQ(stats["Score"], 0);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 0);
}

TEST(DesertEndToEnd, ItemsAndEnemiesThatLeaveOnTheLeftLeaveTheLiveList) {
    DesertHost host(4u);
    host.Start(R"({"durationSec": 60, "difficulty": 10, "setConfigs": [{"target": 20}]})");
    // Half of the 60 s set, so the list is read while play goes on and not after a set end has
    // cleared it.
    host.Push(30.0, 20.0f);
    const auto& spawner = *host.engine().FindObjectOfType<DesertCollectablesController>();
    // 12 items a second for 30 s; only those between the spawn line and x −30 are still in play.
    EXPECT_LT(spawner.liveItems().size(), 70u);
    // An object that was destroyed but still listed would show up here as a dead reference.
    for (const Ref<GameObject>& item : spawner.liveItems()) EXPECT_TRUE(item.IsAlive());
}

TEST(DesertEndToEnd, TheTrainingCallsRecordRatesAsSentAndRepetitionsUpToTheTarget) {
    DesertHost host;
    host.Start(R"({"durationSec": 3, "difficulty": 2, "targetReps": 2, "setConfigs": [{"target": 20}]})");
    host.Call(host.Manager(), "setTempoSuccessRate", "0.73");
    host.Frames(1);
    // Read from the live statistics before the next calls replace it, since both success rate
    // calls write the same member.
    EXPECT_FLOAT_EQ(host.Stats().stats().TempoSuccessPercent(), 0.73f);
    host.Call(host.Manager(), "setIsometrySuccessRate", "73");
    // Text that is not a number leaves the 73 from the call before in place, and so do the two
    // flag calls after it.
    host.Call(host.Manager(), "setIsometrySuccessRate", "seventy");
    host.Call(host.Manager(), "setIsometryIsOnTargetTrue");
    host.Call(host.Manager(), "setTempoIsOnTargetFalse");
    for (int i = 0; i < 3; ++i) host.Call(host.Manager(), "setRepCycleHappened");
    host.Push(3.1, 0.0f);
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["TempoSuccessPercent"], 73);
    EXPECT_EQ(stats["Repetitions"], 2) << "counted up to targetReps, the third ignored";
}

TEST(DesertEndToEnd, WithoutARepetitionTargetTheHostsRepetitionsAreIgnored) {
    DesertHost host;
    host.Start(R"({"durationSec": 2, "difficulty": 2, "setConfigs": [{"target": 20}]})");
    // The configuration has no targetReps, so there is nothing to count towards and the figure
    // stays 0.
    host.Call(host.Manager(), "setRepCycleHappened");
    host.Push(2.1, 0.0f);
    EXPECT_EQ(host.Report()["Repetitions"], 0);
}

// The series window comes from the untruncated difficulty, clamped to [1, 10].
TEST(DesertEndToEnd, TheSeriesWindowFallsFromThreeSecondsToFourTenths) {
    // The window is 3 - 2.6 * (d - 1) / 9 for a difficulty d. For 5.5 that is 3 - 2.6 * 0.5 = 1.7;
    // cutting 5.5 down to 5 would give about 1.84. 0 is treated as 1 and 25 as 10.
    for (const auto& [difficulty, window] : std::vector<std::pair<const char*, float>>{
             {"1", 3.0f}, {"10", 0.4f}, {"5.5", 1.7f}, {"0", 3.0f}, {"25", 0.4f}}) {
        SCOPED_TRACE(difficulty);
        DesertHost host;
        host.Start(std::string(R"({"setConfigs": [{"target": 20}], "difficulty": )") + difficulty + "}");
        EXPECT_NEAR(host.Stats().collectionSeriTimeSeconds(), window, 1e-5f);
    }
}

TEST(DesertEndToEnd, TheCallsAreExactlyDesertsAndBadInputChangesNothing) {
    DesertHost host;
    // Desert does not take this call, so it must be refused with an error and not silently
    // accepted.
    EXPECT_FALSE(host.Call(host.Manager(), "setPlatformForces", R"({"first": 1, "second": 2})").Ok());
    // Neither this call nor the next one has a match to act on. They must not disturb the start
    // that follows.
    host.Call(host.Manager(), "setForce", "10");  // before any match
    host.Call(host.Manager(), "startNextSet");
    host.Start("{not json");
    host.Frames(5);
    // A configuration that cannot be parsed still starts a match, once, and no set ends in its
    // first frames.
    EXPECT_EQ(host.CountStartingWith("GameStarted"), 1);
    EXPECT_EQ(host.CountStartingWith("SetEnded_") + host.CountStartingWith("GameEnded_"), 0);
}

// The arena stays at the origin with unit scale: the ground's world y and Ruvo's local y share
// one frame.
TEST(DesertEndToEnd, TheArenaSitsAtTheOriginWithUnitScale) {
    DesertHost host;
    const Arena& arena = *host.engine().FindObjectOfType<Arena>();
    EXPECT_EQ(arena.transform().Position(), Vec3(0.0f));
    EXPECT_EQ(arena.transform().LossyScale(), Vec3(1.0f));
    // Ruvo has to be a direct child: another object in between could bring its own offset or scale
    // and separate his local y from the world's.
    EXPECT_EQ(host.Ruvo().transform().Parent(), &arena.transform());
}

}  // namespace
}  // namespace ruvo::testing

namespace ruvo::testing {
namespace {

// The end screen's lines follow the training type; a "REPCOUNT" set ends 0.4 s after its
// target is reached.
TEST(DesertEndToEnd, TheEndScreenShowsTheLinesOfItsTrainingType) {
    struct Case {
        const char* type;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"PLAIN", {"Score: 0", "Biggest Serie: 0", "Accuracy: 0%"}},
        {"TEMPO", {"Biggest Serie: 0", "Accuracy: 73%"}},
        {"REPCOUNT", {"Repetitions: 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DesertHost host;
        host.Start(fmt::format(R"({{"durationSec": 2, "difficulty": 1, "trainingType": "{}", "targetReps": 1,
                                   "setConfigs": [{{"target": 20}}]}})",
                               c.type));
        host.Call(host.Manager(), "setTempoSuccessRate", "73");
        // One repetition reaches the target of 1 in all three cases, but only "REPCOUNT" may end
        // because of it. The other types play out their 2 s.
        host.Call(host.Manager(), "setRepCycleHappened");
        // The pushes add up to 0.35, 0.45 and 2.05 s: just before the 0.4 s delay, just after it,
        // and past the set's duration.
        host.Push(0.35, 0.0f);
        EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);
        host.Push(0.1, 0.0f);
        EXPECT_EQ(host.CountStartingWith("GameEnded_"), std::string(c.type) == "REPCOUNT" ? 1 : 0);
        host.Push(1.6, 0.0f);
        ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
        EXPECT_EQ(host.engine().FindObjectOfType<MatchEndUI>()->ShownLines(), c.lines);
    }
}

TEST(DesertEndToEnd, ASecondMatchOnTheSceneCountsEachItemOnce) {
    DesertHost host;
    host.Start(R"({"durationSec": 30, "difficulty": 2, "setConfigs": [{"target": 20}]})");
    host.Push(1.0, 0.0f);
    // Started on the same scene while the first match is still running. If its handlers stayed
    // connected, an item could be counted or scored twice, and the score would no longer be 25 for
    // each item or the collected count could pass the collectable one.
    host.Start(R"({"durationSec": 4, "difficulty": 2, "setConfigs": [{"target": 20}]})");
    host.Push(4.1, kOnTheRow);
    const nlohmann::json stats = host.Report();
    ASSERT_GT(stats["collectablesCollected"], 0);
    EXPECT_EQ(stats["Score"], 25 * stats["collectablesCollected"].get<int>());
    EXPECT_LE(stats["collectablesCollected"], stats["collectablesAbleToCollect"]);
}

// A wave is announced for half a second less than its lead, and at least half a second.
TEST(DesertEndToEnd, AWaveIsAnnouncedOnTheHud) {
    // A lead of 2 s gives 2 - 0.5 = 1.5 s on screen. A lead of 0.2 s would give -0.3 s, so the
    // minimum of 0.5 s applies.
    for (const auto& [lead, shown] : std::vector<std::pair<float, double>>{{2.0f, 1.5}, {0.2f, 0.5}}) {
        SCOPED_TRACE(lead);
        DesertHost host;
        host.Start(R"({"durationSec": 30, "difficulty": 2, "setConfigs": [{"target": 20}]})");
        // The event is raised by hand, so the lead is known exactly and the test need not wait for
        // a real wave.
        host.engine().FindObjectOfType<DesertCollectablesController>()->OnWillStartWave.Raise(lead);
        const auto& hud = *host.engine().FindObjectOfType<DesertMatchUI>();
        // Looks 0.1 s before the expected end and, after the next push, 0.1 s past it.
        host.Push(shown - 0.1, 0.0f);
        EXPECT_TRUE(hud.currentAnnouncement.IsAlive());
        host.Push(0.2, 0.0f);
        EXPECT_FALSE(hud.currentAnnouncement.IsAlive());
    }
}

}  // namespace
}  // namespace ruvo::testing

namespace ruvo::testing {
namespace {

// At difficulty 10 (enemy scale 1) a new animal starts more than its own picture's width after
// the one before, and on the ground.
TEST(DesertEndToEnd, AnimalsStartNoCloserThanAPicturesWidthAndStandOnTheGround) {
    DesertHost host(21u);
    host.Start(R"({"durationSec": 60, "difficulty": 10, "setConfigs": [{"target": 20}]})");
    const float groundY = host.Ruvo().GroundY();
    // Ids of the animals already measured. Each one is checked only in the frame it first appears,
    // when its distance to the one before is still its starting distance.
    std::vector<int> seen;
    // A Ref and not a plain pointer, because the earlier animal may have been destroyed by the
    // time the next one comes, and IsAlive can tell.
    Ref<DesertEnemy> newest;
    int checked = 0;
    for (int frame = 0; frame < DesertHost::FramesIn(25.0); ++frame) {
        host.Push(DesertHost::kStep, 20.0f);
        for (DesertEnemy* enemy : host.engine().FindObjectsOfType<DesertEnemy>()) {
            if (std::find(seen.begin(), seen.end(), enemy->InstanceId()) != seen.end()) continue;
            seen.push_back(enemy->InstanceId());
            const auto& picture = *enemy->gameObject().GetComponent<SpriteRenderer>();
            // The picture's size is unscaled, so it is multiplied by the animal's scale to get its
            // size in the world.
            const float width = picture.size.x * enemy->transform().LocalScale().x;
            const float height = picture.size.y * enemy->transform().LocalScale().y;
            // The position is the picture's centre, so its feet are half a height lower.
            EXPECT_NEAR(enemy->transform().Position().y - height / 2.0f, groundY, 1e-4f);
            if (newest.IsAlive()) {
                // One frame's step of slack: the newer one may not have moved in its first frame.
                EXPECT_GT(enemy->transform().Position().x - newest->transform().Position().x, width - 11.0f / 60.0f);
                ++checked;
            }
            newest = enemy;
        }
    }
    // Makes sure several pairs were really compared, as the first animal, or one whose predecessor
    // is gone, adds no check.
    EXPECT_GT(checked, 5);
}

}  // namespace
}  // namespace ruvo::testing
