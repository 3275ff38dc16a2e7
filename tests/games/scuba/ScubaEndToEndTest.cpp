// Scuba played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives and on what shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/scuba/ScubaArt.h"
#include "games/scuba/ScubaCollectable.h"
#include "games/scuba/ScubaEnemy.h"
#include "games/scuba/ScubaGameController.h"
#include "games/scuba/ScubaMatch.h"
#include "games/scuba/ScubaMatchUI.h"
#include "games/scuba/ScubaRepCountCollectableBubble.h"
#include "games/scuba/ScubaRepCountFreeFish.h"
#include "input/Arena.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/hud/SerieScoreUI.h"
#include "tests/games/scuba/ScubaHost.h"
#include "training/TempoTrainingPathCreator.h"
#include "training/repcount/RepCountCollectable.h"

namespace ruvo::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Runs Scuba matches through ScubaHost: Start takes a JSON configuration, Push applies a force
// while frames run, Call invokes a method of a named object, and Report reads back a result the
// host received. Between those steps the tests look up live objects in the engine and compare
// positions, looks, sounds and counters. Chance is kept out by steering the diver clear of the
// stream and then placing a chosen item or enemy on him. Objects are looked up again after frames
// have run, unless the test relies on them still being alive.
std::string Config(std::string_view members) {
    // Doubled braces are fmt's way to write literal ones. `members` follows a comma, so it must
    // hold at least one member, without outer braces, or the JSON would not parse.
    return fmt::format(R"({{"durationSec": 12, "setConfigs": [{{"target": 10}}, {{"target": 10}}], {}}})", members);
}

// The arena of 20 × 20: the diver's half travel is 20 × 0.65 × 0.5 = 6.5.
void TallArena(ScubaHost& host) { host.engine().FindObjectOfType<Arena>()->size = {20.0f, 20.0f}; }

float DiverY(ScubaHost& host) { return host.Diver().transform().LocalPosition().y; }

// Moves `object` onto the diver: it touches him at the next physics step.
void OntoTheDiver(ScubaHost& host, GameObject& object) {
    // Only x and y are taken from the diver; the object keeps its own z.
    const Vec3 at = host.Diver().transform().LocalPosition();
    object.transform().SetLocalPosition({at.x, at.y, object.transform().LocalPosition().z});
}

// The first live enemy with `tag` that has not hit yet, waiting for one up to 20 s with the
// diver out of the stream's way (at the top).
ScubaEnemy* WaitForEnemy(ScubaHost& host, std::string_view tag) {
    // 200 turns of 0.1 s make the 20 s. The search comes before the push, so an enemy already
    // there is returned without time passing. The force of 20 is beyond full force and holds him
    // at the end of his travel.
    for (int i = 0; i < 200; ++i) {
        for (ScubaEnemy* enemy : host.engine().FindObjectsOfType<ScubaEnemy>())
            if (enemy->gameObject().Tag() == tag && enemy->canHit()) return enemy;
        host.Push(0.1, 20.0f);
    }
    // Callers have to check for null before they use the enemy.
    return nullptr;
}

TEST(ScubaEndToEnd, TwoSetsReportEachSetWithTheCollectionMembersAndTheBaseSeriesWindow) {
    ScubaHost host;
    ASSERT_TRUE(host.Start(Config(R"("difficulty": 2, "direction": "TOP")")).Ok());
    EXPECT_FLOAT_EQ(host.Stats().collectionSeriTimeSeconds(), 2.0f);
    // Exactly the 12 s that Config gives a set, so the set ends within this push.
    host.Push(12.0, 5.0f);  // on the wave's centre line, where the opening row runs
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0) << "nothing until the host starts the next set";
    const nlohmann::json first = host.Report("SetEnded_");
    EXPECT_GT(first["collectablesCollected"], 5);
    // Each item is worth 25 points here, however long the series it belongs to.
    EXPECT_EQ(first["Score"], 25 * first["collectablesCollected"].get<int>());
    for (const char* member : {"EnemiesHit", "collectablesAbleToCollect", "CollectAccuracyPercentage"})
        EXPECT_TRUE(first.contains(member)) << member;

    host.Call(host.Manager(), "startNextSet");
    EXPECT_FLOAT_EQ(host.Stats().collectionSeriTimeSeconds(), 2.0f) << "whatever the difficulty, every set";
    host.Push(12.1, 5.0f);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
    // Time for items collected just before the end to finish their flight to the score; until then
    // they are still live objects.
    host.Push(3.0, 5.0f);
    EXPECT_TRUE(host.engine().FindObjectsOfType<ScubaCollectable>().empty()) << "cleared, and the collected ones arrived";
}

TEST(ScubaEndToEnd, TheForceSetsTheDepthUpwardsOrDownwardsByTheExactDirection) {
    struct Case {
        const char* members;
        float force;
        float y;
    };
    // Upwards, forces 0 to 10 map onto −6.5 to 6.5, so 5 gives −6.5 + 0.5 × 13 = 0, and 25 is held
    // at the value for 10. Only the exact "TOP" goes up: "top" and a missing direction both go
    // down. In TEMPO full force reaches just the middle, from either side.
    const Case cases[] = {
        {R"("direction": "TOP")", 0.0f, -6.5f},
        {R"("direction": "TOP")", 5.0f, 0.0f},
        {R"("direction": "TOP")", 10.0f, 6.5f},
        {R"("direction": "TOP")", 25.0f, 6.5f},
        {R"("direction": "DOWN")", 0.0f, 6.5f},
        {R"("direction": "DOWN")", 10.0f, -6.5f},
        {R"("direction": "top")", 10.0f, -6.5f},
        {R"("difficulty": 1)", 10.0f, -6.5f},
        {R"("direction": "TOP", "trainingType": "TEMPO")", 10.0f, 0.0f},
        {R"("direction": "DOWN", "trainingType": "TEMPO")", 10.0f, 0.0f},
        {R"("direction": "DOWN", "trainingType": "TEMPO")", 0.0f, 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.members << " force " << c.force);
        ScubaHost host;
        // Resized before the start, so the match begins with the half travel of 6.5 that the
        // table's heights are worked out from.
        TallArena(host);
        ASSERT_TRUE(host.Start(Config(c.members)).Ok());
        host.Push(0.5, c.force);
        EXPECT_NEAR(DiverY(host), c.y, 1e-3f);
        EXPECT_FLOAT_EQ(host.Diver().transform().LocalPosition().x, -6.0f);
    }
}

TEST(ScubaEndToEnd, TheBandsBoundsAreTheMiddleAndTheFarSideMirroredDownwards) {
    for (const char* direction : {"TOP", "DOWN"}) {
        SCOPED_TRACE(direction);
        ScubaHost host;
        TallArena(host);
        // The inner braces are doubled for this format call only. Config receives the result as an
        // argument, and fmt does not parse arguments again, so single braces are right by then.
        ASSERT_TRUE(host.Start(Config(fmt::format(R"("direction": "{}", "trainingType": "TEMPO", "tempoTrainingConfig":
                                                     {{"concentric": 1, "hold": 2, "eccentric": 1, "pause": 1}})",
                                                  direction)))
                        .Ok());
        const PathBounds bounds = *host.Diver().GetMaxMinBounds();
        // The bounds read the same in both directions; the mirroring shows in the band's points.
        // With DOWN the band rests at 6.5 while bottomY is still −6.5.
        EXPECT_FLOAT_EQ(bounds.topY, 0.0f);
        EXPECT_FLOAT_EQ(bounds.bottomY, -6.5f);
        const float rest = std::string_view(direction) == "TOP" ? -6.5f : 6.5f;
        // Collects each distinct height once, by exact comparison. A point at any third height,
        // even one off by a rounding error, adds an entry and fails the match on two levels.
        std::vector<float> levels;
        for (const BandPoint& p : host.engine().FindObjectOfType<TempoTrainingPathCreator>()->spline().Points())
            if (std::find(levels.begin(), levels.end(), p.at.y) == levels.end()) levels.push_back(p.at.y);
        EXPECT_THAT(levels, ::testing::UnorderedElementsAre(::testing::FloatEq(rest), ::testing::FloatEq(0.0f)));
    }
}

TEST(ScubaEndToEnd, TheStreamGrowsWithTheWholeDifficulty) {
    struct Case {
        float difficulty;
        float speed;
        float scale;
        float frequency;
    };
    // Each value grows evenly over the nine steps from 1 to 10. 4.9 counts as 4, three steps up:
    // speed 1.5 + 3 × 9.5/9 = 4.667, scale 0.8 + 3 × 0.5/9 = 0.967, frequency 1 + 3 × 1.5/9 = 1.5.
    for (const Case& c : {Case{1.0f, 1.5f, 0.8f, 1.0f}, Case{10.0f, 11.0f, 1.3f, 2.5f}, Case{4.9f, 1.5f + 9.5f / 3.0f, 0.8f + 0.5f / 3.0f, 1.5f}}) {
        SCOPED_TRACE(c.difficulty);
        ScubaHost host;
        ASSERT_TRUE(host.Start(Config(fmt::format(R"("difficulty": {})", c.difficulty))).Ok());
        host.Push(0.5, 20.0f);
        const ScubaCollectablesController& spawner = host.Spawner();
        EXPECT_FLOAT_EQ(spawner.frequency(), c.frequency);
        EXPECT_FLOAT_EQ(spawner.enemyScale(), c.scale);
        const auto items = host.engine().FindObjectsOfType<ScubaCollectable>();
        // Without this the loop below would pass with nothing to check.
        ASSERT_FALSE(items.empty());
        for (const ScubaCollectable* item : items) {
            EXPECT_FLOAT_EQ(item->moveSpeed(), c.speed);
            EXPECT_FLOAT_EQ(item->transform().LocalScale().x, c.scale);
        }
    }
}

TEST(ScubaEndToEnd, EnemiesComeOppositeTheCrestNearerTheCentre) {
    ScubaHost host;
    ASSERT_TRUE(host.Start(R"({"durationSec": 30, "difficulty": 4, "direction": "TOP", "setConfigs": [{"target": 10}]})").Ok());
    int seen = 0, paired = 0;
    for (int i = 0; i < 600 && seen < 4; ++i) {
        host.Push(ScubaHost::kStep, 20.0f);
        for (const ScubaEnemy* enemy : host.engine().FindObjectsOfType<ScubaEnemy>()) {
            const Vec3 at = enemy->transform().LocalPosition();
            if (at.x < host.Spawner().SpawnX() - 0.05f) continue;  // only the one just spawned
            ++seen;
            // 0.2 is the centre of the wave when the direction is TOP. With an amplitude of 2, an
            // enemy near a crest and moved 0.55 inwards lies between 1.9 − 0.55 = 1.35 and 2 −
            // 0.55 = 1.45 from it.
            const float offset = at.y - 0.2f;
            EXPECT_GE(std::fabs(offset), 0.95f * 2.0f - 0.55f - 1e-4f) << "at the wave's extremes";
            EXPECT_LE(std::fabs(offset), 2.0f - 0.55f + 1e-4f) << "0.55 nearer the centre";
            for (const ScubaCollectable* item : host.engine().FindObjectsOfType<ScubaCollectable>())
                if (std::fabs(item->transform().LocalPosition().x - at.x) < 0.05f) {
                    ++paired;
                    // A negative product means the two offsets have different signs, so the enemy
                    // and the item lie on different sides of the centre.
                    EXPECT_LT(offset * (item->transform().LocalPosition().y - 0.2f), 0.0f) << "opposite the item beside it";
                }
        }
    }
    // Guards against a run in which no enemy came and the checks in the loop never ran.
    EXPECT_GE(seen, 2);
    EXPECT_EQ(paired, seen) << "each with the item spawned beside it";
}

TEST(ScubaEndToEnd, OnlyThePlainTypeSpawnsItemsAndEnemies) {
    for (const char* type : {"TEMPO", "ISOMETRY", "REPCOUNT"}) {
        for (int difficulty : {2, 10}) {
            SCOPED_TRACE(::testing::Message() << type << " at " << difficulty);
            ScubaHost host;
            ASSERT_TRUE(host.Start(Config(fmt::format(R"("difficulty": {}, "trainingType": "{}", "targetReps": 5)",
                                                      difficulty, type)))
                            .Ok());
            // Long enough to be telling: in the difficulty test above, items are already there
            // after 0.5 s.
            host.Push(4.0, 5.0f);
            EXPECT_TRUE(host.engine().FindObjectsOfType<ScubaCollectable>().empty());
            EXPECT_TRUE(host.engine().FindObjectsOfType<ScubaEnemy>().empty());
        }
    }
}

TEST(ScubaEndToEnd, EachMatchStartsFromTheBaseSeriesWindowAfterABandMatch) {
    ScubaHost host;
    ASSERT_TRUE(host.Start(Config(R"("trainingType": "TEMPO")")).Ok());
    EXPECT_FLOAT_EQ(host.Stats().collectionSeriTimeSeconds(), 0.5f) << "the band's own";
    // Started on the same host while the band match is still running, so a window left over from
    // it would show.
    ASSERT_TRUE(host.Start(Config(R"("trainingType": "PLAIN", "difficulty": 2)")).Ok());
    EXPECT_FLOAT_EQ(host.Stats().collectionSeriTimeSeconds(), 2.0f);
    // Two items collected 1 s apart still make one series.
    host.Push(0.5, 20.0f);
    for (int i = 0; i < 2; ++i) {
        ScubaCollectable* item = nullptr;
        // Collected items stay alive while they fly to the score, so they have to be skipped here.
        for (ScubaCollectable* live : host.engine().FindObjectsOfType<ScubaCollectable>())
            if (!live->collected()) item = live;
        ASSERT_NE(item, nullptr);
        OntoTheDiver(host, item->gameObject());
        host.Push(1.0, 20.0f);
    }
    // A gap of 1 s fits the 2 s window but not the band's 0.5 s, which would have left the count
    // below 2. The last push is also shorter than the window, so the series is still open.
    EXPECT_EQ(host.Stats().inTimeCollectionSeriCount(), 2);
}

TEST(ScubaEndToEnd, EveryMatchStartsOnItsDirectionsSide) {
    // Both repeats and both changes of side, so a side kept from the first match shows up in the
    // second.
    const std::pair<const char*, const char*> orders[] = {{"TOP", "TOP"}, {"DOWN", "DOWN"}, {"TOP", "DOWN"}, {"DOWN", "TOP"}};
    for (const auto& [first, second] : orders) {
        SCOPED_TRACE(::testing::Message() << first << " then " << second);
        ScubaHost host;
        ASSERT_TRUE(host.Start(Config(fmt::format(R"("direction": "{}", "difficulty": 5)", first))).Ok());
        // Moves him off his starting place, so the second start has something to put back.
        host.Push(1.0, 3.0f);
        ASSERT_TRUE(host.Start(Config(fmt::format(R"("direction": "{}", "difficulty": 5)", second))).Ok());
        const bool up = std::string_view(second) == "TOP";
        // No frame has run since the second start, so these values come from the start itself.
        EXPECT_FLOAT_EQ(host.Diver().GetTarget().y, up ? -2.5f : 2.5f) << "where he waits for the first force";
        EXPECT_FLOAT_EQ(host.Spawner().baseSpawnY(), up ? 0.2f : -0.2f) << "the wave's centre";
    }
}

TEST(ScubaEndToEnd, AStingIsAnEnemyHitThatClosesTheSeriesAndSoundsByTheEnemy) {
    ScubaHost host;
    ASSERT_TRUE(host.Start(R"({"durationSec": 30, "difficulty": 10, "direction": "TOP", "setConfigs": [{"target": 10}]})").Ok());
    Animator& looks = *host.Diver().anim;
    struct Sting {
        const char* tag;
        const char* sound;
        const char* otherSound;
        bool electrocuted;
    };
    int stings = 0;
    for (const Sting& sting : {Sting{"ElectroJellyfish", "electro hit", "hit", true}, Sting{"", "hit", "electro hit", false}}) {
        SCOPED_TRACE(sting.tag);
        ScubaEnemy* enemy = WaitForEnemy(host, sting.tag);
        ASSERT_NE(enemy, nullptr);
        host.Push(0.5, 20.0f);  // earlier sounds end
        // A series running when the sting comes.
        for (ScubaCollectable* item : host.engine().FindObjectsOfType<ScubaCollectable>())
            if (!item->collected() && host.Stats().inTimeCollectionSeriCount() < 2) {
                // Items are placed on him one after another until the series counts 2. The short
                // push lets the physics notice each touch.
                OntoTheDiver(host, item->gameObject());
                host.Push(0.05, 20.0f);
            }
        // Makes sure a series is open; otherwise the count of 0 after the sting would prove
        // nothing.
        ASSERT_EQ(host.Stats().inTimeCollectionSeriCount(), 2);
        host.Push(0.3, 20.0f);
        OntoTheDiver(host, enemy->gameObject());
        host.Push(0.05, 20.0f);
        ++stings;
        EXPECT_FALSE(enemy->canHit());
        EXPECT_EQ(host.Stats().inTimeCollectionSeriCount(), 0) << "the series is closed";
        EXPECT_THAT(host.Heard(), Contains(sting.sound));
        EXPECT_THAT(host.Heard(), Not(Contains(sting.otherSound)));
        // The two looks exclude each other: an electric sting sets the flag and leaves the hit
        // layer at 0, while the other raises the layer to 1 with the flag off. As the electric
        // sting goes first, the second round also shows that its look has ended.
        EXPECT_EQ(looks.GetBool(ScubaPlayerController::kElectrocuted), sting.electrocuted);
        EXPECT_EQ(looks.GetLayerWeight(ScubaPlayerController::kHitLayer), sting.electrocuted ? 0.0f : 1.0f);
        EXPECT_EQ(looks.gameObject().GetComponent<SpriteRenderer>()->sprite,
                  sting.electrocuted ? &scuba_art::DiverElectrocuted() : &scuba_art::DiverHit())
            << "the look he shows";
    }
    // As long as the whole match, so it ends however much time the stings took.
    host.Push(30.0, 20.0f);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_EQ(host.Report()["EnemiesHit"], stings) << "the diver at the top meets no other";
}

TEST(ScubaDiver, TwoStingsWithinTheirTimeKeepHimElectrocutedUntilTheLastOnesEnds) {
    ScubaHost host;
    ASSERT_TRUE(host.Start(Config(R"("direction": "TOP")")).Ok());
    ScubaPlayerController& diver = host.Diver();
    Animator& looks = *diver.anim;
    // Reported straight to the diver, without an enemy, so that the time between the two stings is
    // exact.
    diver.EnemyHit(ScubaPlayerController::kElectroTag);
    host.Push(0.2, 20.0f);
    diver.EnemyHit(ScubaPlayerController::kElectroTag);
    host.Push(0.25, 20.0f);
    EXPECT_TRUE(looks.GetBool(ScubaPlayerController::kElectrocuted)) << "0.45 s after the first, 0.25 after the second";
    host.Push(0.1, 20.0f);
    // Now 0.55 s after the first sting and 0.35 s after the second. The look therefore lasts more
    // than 0.25 s and at most 0.35 s from the latest sting. An end timed from the first one alone
    // would have cleared it before the check at 0.45 s.
    EXPECT_FALSE(looks.GetBool(ScubaPlayerController::kElectrocuted));
}

TEST(ScubaEndToEnd, ARepetitionMatchRunsTwoSetsAndEachBurstFreesAFishThatSwimsLeft) {
    for (const char* direction : {"TOP", "DOWN"}) {
        SCOPED_TRACE(direction);
        ScubaHost host;
        ASSERT_TRUE(host.Start(fmt::format(R"({{"durationSec": 1, "difficulty": 3, "trainingType": "REPCOUNT",
                                                "targetReps": 2, "direction": "{}",
                                                "setConfigs": [{{"target": 10}}, {{"target": 10}}]}})",
                                           direction))
                        .Ok());
        const RepCountCollectable* bubble = host.engine().FindObjectOfType<RepCountCollectable>();
        ASSERT_NE(bubble, nullptr);
        EXPECT_FLOAT_EQ(host.Diver().GetTarget().x, -1.0f);
        EXPECT_FLOAT_EQ(bubble->transform().LocalPosition().x, -1.5f);
        // The bubble waits on the side he is pushed towards: above the middle for TOP, below it
        // for DOWN.
        EXPECT_EQ(bubble->transform().LocalPosition().y > 0.0f, std::string_view(direction) == "TOP");
        EXPECT_TRUE(host.engine().FindObjectsOfType<ScubaCollectable>().empty());

        host.Call(host.Manager(), "setRepCycleHappened");
        // One frame is enough for the freed fish to appear, and its start is read before it has
        // swum far.
        host.Frames(1);
        const auto fish = host.engine().FindObjectsOfType<ScubaRepCountFreeFish>();
        ASSERT_EQ(fish.size(), 1u);
        const float from = fish[0]->transform().Position().x;
        host.Push(0.2, 0.0f);
        EXPECT_LT(fish[0]->transform().Position().x, from) << "left on screen";
        host.Call(host.Manager(), "setRepCycleHappened");
        // The second repetition reaches targetReps and closes the set within the call, with no
        // frame needed in between.
        ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1);
        EXPECT_EQ(host.Report("SetEnded_")["Repetitions"], 2);
        host.Push(3.0, 0.0f);
        EXPECT_TRUE(host.engine().FindObjectsOfType<ScubaRepCountFreeFish>().empty()) << "removed past the left edge";

        host.Call(host.Manager(), "startNextSet");
        for (int i = 0; i < 2; ++i) host.Call(host.Manager(), "setRepCycleHappened");
        host.Push(0.5, 0.0f);
        ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
        // Four repetitions were made in the match, but the final report gives 2: the count starts
        // again with each set.
        EXPECT_EQ(host.Report()["Repetitions"], 2);
    }
}

TEST(ScubaEndToEnd, ACollectedItemFliesToTheScoreAtItsFixedSpeed) {
    ScubaHost host;
    ASSERT_TRUE(host.Start(Config(R"("difficulty": 2)")).Ok());
    host.Push(0.2, 20.0f);
    ScubaCollectable* item = nullptr;
    // Picks the item furthest to the right, the one with the longest way still to go before it
    // leaves the screen.
    for (ScubaCollectable* live : host.engine().FindObjectsOfType<ScubaCollectable>())
        if (!item || live->transform().LocalPosition().x > item->transform().LocalPosition().x) item = live;
    ASSERT_NE(item, nullptr);
    OntoTheDiver(host, item->gameObject());
    host.Frames(1);
    ASSERT_TRUE(item->collected());
    const Vec3 target = host.engine().FindObject("CollectTarget")->transform().Position();
    const Vec3 from = item->transform().Position();
    // Flight time is the straight distance over the speed of 25 units a second; a target 10 units
    // away would take 0.4 s. World positions are used, since the two objects need not share a
    // parent.
    const double seconds = static_cast<double>(std::hypot(target.x - from.x, target.y - from.y, target.z - from.z) / 25.0f);
    // Keeps track of the object without keeping it alive. The plain `item` pointer must not be
    // used once the object is removed.
    const Ref<GameObject> flying(item->gameObject());
    host.Push(seconds - 0.1, 20.0f);
    EXPECT_TRUE(flying.IsAlive()) << "not there yet";
    // The two pushes add up to the flight time plus 0.05 s, so the arrival is pinned to within
    // 0.15 s.
    host.Push(0.15, 20.0f);
    EXPECT_FALSE(flying.IsAlive()) << "arrived and removed";
}

TEST(ScubaEndToEnd, TheBubblePressesInAsTheDiverComesAndRoundsWhenHeLeaves) {
    ScubaHost host;
    ASSERT_TRUE(host.Start(R"({"difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 9, "direction": "TOP",
                              "setConfigs": [{"target": 10}]})")
                    .Ok());
    const Animator& press = *host.engine().FindObjectOfType<ScubaRepCountCollectableBubble>()->anim;
    std::vector<float> pressed;
    for (float force : {4.5f, 5.0f, 6.0f}) {
        host.Push(0.5, force);
        // The normalized time belongs to whichever state is playing, so it means something here
        // only in the press state.
        ASSERT_TRUE(press.IsInState(ScubaRepCountCollectableBubble::kPress));
        pressed.push_back(press.NormalizedTime());
    }
    // His press point (1.02 over him) at 0.6625, 1.02 and 1.735 against the centre at 3 and a reach of 3.
    EXPECT_NEAR(pressed[0], (2.3375f - 0.4f) / 2.6f, 1e-3f);
    // Force 5 puts him at 0 and his press point at 1.02, which is 1.98 from the bubble's centre:
    // (1.98 − 0.4) / (3 − 0.4) = 0.608. The time falls as he comes closer, from 0.745 at force 4.5
    // to 0.333 at force 6.
    EXPECT_NEAR(pressed[1], (1.98f - 0.4f) / 2.6f, 1e-3f);
    EXPECT_NEAR(pressed[2], (1.265f - 0.4f) / 2.6f, 1e-3f);
    // With no force his press point is at −3.575 + 1.02 = −2.555, more than 5.5 from the centre
    // and so well out of the reach of 3.
    host.Push(1.0, 0.0f);
    EXPECT_FLOAT_EQ(press.NormalizedTime(), 0.0f) << "round again once he left";
}

TEST(ScubaEndToEnd, LowGraphicsGivesTheReefItsCheaperLook) {
    for (bool low : {true, false}) {
        SCOPED_TRACE(low);
        ScubaHost host;
        ASSERT_TRUE(host.Start(Config(low ? R"("lowGraphics": true)" : R"("lowGraphics": false)")).Ok());
        // Goes up to the parent so that the search below covers its other pictures as well as the
        // reef's own.
        const Transform* reef = host.engine().FindObjectOfType<ScubaMatch>()->reefRenderer->transform().Parent();
        ASSERT_NE(reef, nullptr);
        const auto pictures = reef->gameObject().GetComponentsInChildren<SpriteRenderer>();
        ASSERT_GE(pictures.size(), 2u);
        // Looks at whether the material has the value at all, not at what it is; with low graphics
        // off it must be absent.
        for (const SpriteRenderer* picture : pictures) EXPECT_EQ(picture->material().HasFloat("lowGraphics"), low);
    }
}

TEST(ScubaEndToEnd, ASeriesSizeOfNoneNeverCongratulates) {
    for (int size : {4, 0}) {
        SCOPED_TRACE(size);
        ScubaHost host;
        // Set before the start, so the whole match runs with this size.
        host.engine().FindObjectOfType<ScubaGameController>()->seriSizeToCheer = size;
        ASSERT_TRUE(host.Start(Config(R"("difficulty": 2)")).Ok());
        const SerieScoreUI& serie = *host.engine().FindObjectOfType<ScubaMatchUI>()->serieScoreUI;
        std::vector<int> congratulated;
        for (int n = 1; n <= 8; ++n) {
            // Emptied before each count, so any text found afterwards was written for that count
            // and is not left over from an earlier one.
            serie.notifyScoreText->text.clear();
            // Raises the event directly, so the counts 1 to 8 come without items having to be
            // collected.
            host.Stats().RaiseSeriCountChanged(n);
            if (!serie.notifyScoreText->text.empty()) congratulated.push_back(n);
        }
        // A size of 4 congratulates at its multiples, 4 and 8; a size of 0 turns congratulations
        // off.
        const std::vector<int> expected = size > 0 ? std::vector<int>{4, 8} : std::vector<int>{};
        EXPECT_EQ(congratulated, expected);
    }
}

TEST(ScubaEndToEnd, AStartThatFailsIsLoggedAndDropped) {
    ScubaHost host;
    std::vector<std::string> warnings;
    host.engine().log().SetSink([&](LogLevel level, std::string_view line) {
        // Copied into a string, because the view need not stay valid after the sink returns.
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // The result is ignored on purpose: this test reads the failure from the log, where it must
    // appear as exactly one warning.
    host.Start("{not json");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], ::testing::StartsWith("ScubaManager: "));
    // Uses the same host, to show that the failed start left nothing behind that blocks the next.
    EXPECT_TRUE(host.Start(Config(R"("difficulty": 4)")).Ok()) << "a good one after it starts";
}

}  // namespace
}  // namespace ruvo::testing
