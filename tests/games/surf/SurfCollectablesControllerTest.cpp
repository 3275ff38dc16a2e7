// The Surf spawner: difficulty and distribution, the item path and its spacing, the enemies'
// places, the catches and their effects, the match end, and absurd settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "tests/games/surf/SurfWorld.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using testing::SurfWorld;

using testing::kNaN;
using testing::kInf;

/// Every enemy as first seen, right after the frame that spawned it (it starts falling in the
/// next), with the game time of that frame and the previous enemy's height then.
struct EnemySighting {
    Vec3 at;
    double time;
    // Empty for the first enemy, and when the one before had already been destroyed.
    std::optional<float> previousY;
};

// Steps one frame at a time and compares the enemies alive with the ids already met, so each is
// recorded once, at the place where it was spawned. Running several frames per look would let a
// new enemy fall before it is seen. The world is left `frames` frames further on, which some tests
// use just to fill the sea.
std::vector<EnemySighting> WatchEnemies(SurfWorld& w, int frames) {
    std::vector<EnemySighting> seen;
    // Ids and not addresses, because a new enemy could be given the memory of a destroyed one.
    std::set<int> known;
    Ref<SurfEnemy> previous;
    for (int i = 0; i < frames; ++i) {
        w.Frames(1);
        for (SurfEnemy* enemy : w.Enemies()) {
            if (!known.insert(enemy->InstanceId()).second) continue;
            std::optional<float> before;
            // The previous enemy may have gone since its sighting, so it is asked for its height
            // only while alive.
            if (previous.IsAlive()) before = previous->transform().LocalPosition().y;
            seen.push_back({enemy->transform().LocalPosition(), w.Now(), before});
            previous = *enemy;
        }
    }
    return seen;
}

// Both values rise in a straight line over the nine steps from level 1 to 10: speed 0.9 + 4.6 *
// (level - 1) / 9, frequency 1 + 1.5 * (level - 1) / 9. Difficulty 5.9 counts as 5, which gives a
// speed of about 2.94 and a frequency of about 1.67. The rows with 1e30 need the clamp: such a
// float does not fit an int, and converting it is undefined in C++.
TEST(SurfCollectablesController, DifficultySetsFallSpeedAndPathFrequency) {
    struct Case {
        float difficulty, speed, frequency;
    };
    const std::vector<Case> cases = {
        {1.0f, 0.9f, 1.0f},
        {10.0f, 5.5f, 2.5f},
        {5.9f, 0.9f + 4.6f * 4.0f / 9.0f, 1.0f + 1.5f * 4.0f / 9.0f},  // whole levels: as 5
        {0.0f, 0.9f, 1.0f},                                            // clamped to the range
        {12.0f, 5.5f, 2.5f},
        {1e30f, 5.5f, 2.5f},
        {-1e30f, 0.9f, 1.0f},
    };
    for (const Case& c : cases) {
        SurfWorld w;
        w.Start(c.difficulty, 1.0f, 1.0f);
        EXPECT_NEAR(w.spawner->getMoveSpeed(), c.speed, 1e-5) << "difficulty " << c.difficulty;
        EXPECT_NEAR(w.spawner->sineFrequency(), c.frequency, 1e-5) << "difficulty " << c.difficulty;
    }
}

// With shares clamped to [0, 1], the rows fit an amplitude of the smaller share times W / 2 and a
// shift of (right - left) times W / 2. For 0.2 and 0.8 that is 0.2 * 4.5 = 0.9 and 0.6 * 4.5 =
// 2.7, a path between 1.8 and 3.6. A share that is not a number counts as 0.
TEST(SurfCollectablesController, DistributionSetsTheSwingOfThePath) {
    struct Case {
        float left, right, amplitude, translate;
    };
    // Arena 10 wide: W = 9.
    const std::vector<Case> cases = {
        {1.0f, 1.0f, 4.5f, 0.0f},   // the whole width, centred
        {0.0f, 0.0f, 0.0f, 0.0f},   // straight down the middle
        {0.2f, 0.8f, 0.9f, 2.7f},   // centre 0.3 W to the right, swing ±0.1 W
        {0.8f, 0.2f, 0.9f, -2.7f},
        {-1.0f, 2.0f, 0.0f, 4.5f},  // clamped to [0, 1]
        {kNaN, 1.0f, 0.0f, 4.5f},   // not a number: none
    };
    for (const Case& c : cases) {
        SurfWorld w;
        w.Start(5.0f, c.left, c.right);
        EXPECT_NEAR(w.spawner->sineAmplitude(), c.amplitude, 1e-5) << c.left << " / " << c.right;
        EXPECT_NEAR(w.spawner->xTranslate(), c.translate, 1e-5) << c.left << " / " << c.right;
    }
}

TEST(SurfCollectablesController, StartsAtTheMarkersLineAndSpawnsNothingBefore) {
    SurfWorld w;
    // Half a second without a match: the spawner must wait for the start and not run by itself.
    w.Frames(30);
    EXPECT_TRUE(w.Items().empty());
    EXPECT_FALSE(w.spawner->started());

    w.Start(5.0f, 1.0f, 1.0f);
    EXPECT_TRUE(w.spawner->started());
    EXPECT_EQ(w.spawner->collectionY(), -2.0f);
    EXPECT_EQ(w.spawner->SpawnY(), 7.0f);  // arena top (5) + 2
}

TEST(SurfCollectablesController, ItemsStartOnThePathAtTheSpawnLine) {
    SurfWorld::Options options;
    // Off the middle, to show that the path is laid from the spawner's own x and not from the
    // arena's centre.
    options.spawnerX = 1.0f;
    SurfWorld w(options);
    w.Start(5.0f, 0.2f, 0.8f);
    // One frame only: the item is spawned in it and has not fallen yet, so its height can be
    // compared exactly.
    w.Frames(1);
    const std::vector<SurfCollectable*> items = w.Items();
    ASSERT_EQ(items.size(), 1u);
    const float frequency = 1.0f + 1.5f * 4.0f / 9.0f;
    // Spawner x, plus shift, plus swing. The sine reads the game time of the spawning frame, which
    // is still the current time here.
    const float expectedX = 1.0f + 2.7f + 0.9f * std::sin(static_cast<float>(w.Now()) * frequency);
    const Vec3 at = items[0]->transform().LocalPosition();
    EXPECT_NEAR(at.x, expectedX, 1e-5);
    EXPECT_EQ(at.y, 7.0f);
    EXPECT_EQ(at.z, testing::kItemZ);
    EXPECT_EQ(items[0]->transform().Parent(), &w.arena->transform());
    EXPECT_TRUE(items[0]->started());
    EXPECT_EQ(items[0]->moveSpeed(), w.spawner->getMoveSpeed());
    EXPECT_EQ(items[0]->collectionLine().at(), -2.0f);
}

TEST(SurfCollectablesController, StraightDownItemsFollowEachOtherAbout0point9Apart) {
    SurfWorld w;
    w.Start(1.0f, 0.0f, 0.0f);  // 0.9 units per second, no swing
    // Ten seconds at 0.015 a frame. A gap above 0.9 takes about 61 frames, so some ten items have
    // come and the oldest has fallen about 9 units.
    w.Frames(600);
    std::vector<float> heights;
    for (SurfCollectable* item : w.Items()) {
        EXPECT_EQ(item->transform().LocalPosition().x, 0.0f);
        heights.push_back(item->transform().LocalPosition().y);
    }
    ASSERT_GE(heights.size(), 9u);
    // Highest first, so neighbours in the list are items that followed each other and every gap is
    // positive.
    std::ranges::sort(heights, std::greater<>());
    for (std::size_t i = 1; i < heights.size(); ++i) {
        const float gap = heights[i - 1] - heights[i];
        EXPECT_GT(gap, 0.9f);
        // The last item falls once more in the frame its follower is spawned in.
        EXPECT_LE(gap, 0.9f + 2.0f * 0.9f / 60.0f + 1e-4f);
    }
}

TEST(SurfCollectablesController, SwingingItemsAreAbout0point9ApartAlongThePath) {
    SurfWorld w;
    w.Start(10.0f, 1.0f, 1.0f);
    Ref<SurfCollectable> last;
    int spawns = 0;
    for (int i = 0; i < 300; ++i) {
        // Taken before the frame, so that a spawn shows as a change of the spawner's last item.
        const Ref<SurfCollectable> previous = last;
        w.Frames(1);
        last = w.spawner->lastSpawnItem();
        // Nothing to measure without a new item, or when there is no live item before it, as at
        // the first spawn.
        if (last == previous || !previous.IsAlive()) continue;
        ++spawns;
        const Vec3 a = previous->transform().LocalPosition();
        const Vec3 b = last->transform().LocalPosition();
        // The larger of the two distances counts, not the straight line: an item that is 0.9 to
        // the side may follow although the last one has hardly fallen.
        const float apart = std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
        EXPECT_GT(apart, 0.9f) << "frame " << i;
        // Within one frame's travel of the path (≤ 4.5 × 2.5 / 60) and two frames' fall.
        EXPECT_LT(apart, 0.9f + 0.19f + 2.0f * 5.5f / 60.0f) << "frame " << i;
    }
    // Falling alone, at 0.0917 a frame, needs 10 frames for a gap of 0.9 and so allows at most 30
    // items in 300 frames. More than 30 shows that the sideways distance counts too, and that the
    // checks above really ran.
    EXPECT_GT(spawns, 30);
}

// The level used for the speed is whole, but this threshold is not: 3.5 falls like level 3 and
// still brings enemies. In the last row the spawner also stands in the middle; off the middle, a
// path without swing does bring them.
TEST(SurfCollectablesController, EnemiesComeOnlyAboveDifficulty3) {
    struct Case {
        float difficulty, left, right;
        bool enemies;
    };
    const std::vector<Case> cases = {
        {1.0f, 1.0f, 1.0f, false},
        {3.0f, 1.0f, 1.0f, false},
        {3.5f, 1.0f, 1.0f, true},   // the threshold reads the difficulty as sent
        {10.0f, 1.0f, 1.0f, true},
        {10.0f, 0.0f, 0.0f, false},  // a swing of no width has no ends
    };
    for (const Case& c : cases) {
        SurfWorld w;
        w.Start(c.difficulty, c.left, c.right);
        // Twenty seconds, enough for the path to reach its ends several times even at the slow
        // frequency of level 3.
        EXPECT_EQ(!WatchEnemies(w, 1200).empty(), c.enemies) << "difficulty " << c.difficulty;
    }
}

TEST(SurfCollectablesController, EnemiesComeOppositeThePathNearItsEndsOnceTheLastIsInView) {
    SurfWorld w;
    w.Start(10.0f, 1.0f, 1.0f);
    const std::vector<EnemySighting> seen = WatchEnemies(w, 1200);
    ASSERT_GE(seen.size(), 3u);
    for (const EnemySighting& s : seen) {
        // The path is centred here, so its mirror image is just the opposite sign, at the time of
        // the spawning frame.
        EXPECT_NEAR(s.at.x, -w.spawner->PathX(s.time), 1e-4);
        // Enemies come only while the path is in the outer tenth of its swing: 0.9 * 4.5 = 4.05 or
        // more from the middle.
        EXPECT_GE(std::fabs(s.at.x), 0.9f * 4.5f - 1e-4f);
        // Half its height above the spawn line, so the enemy's lower edge starts on it.
        EXPECT_EQ(s.at.y, 7.0f + testing::kEnemyHalfHeight);
        if (s.previousY) {
            // The top edge of the enemy before has passed below the spawn line at 7, so the two
            // cannot overlap.
            EXPECT_LT(*s.previousY + testing::kEnemyHalfHeight, 7.0f);
        }
    }
}

TEST(SurfCollectablesController, ANarrowSwingPushesEnemiesOutwardWithinTheWidth) {
    struct Case {
        float difficulty, left, right, spawnerX, lo, hi;
    };
    const std::vector<Case> cases = {
        // Swing ±0.9 about 2.7: the right-hand mirror pushed by 1.6 leaves the width, the
        // left-hand one lands at 2.7 - [0.81, 0.9] - 1.6.
        {10.0f, 0.2f, 0.8f, 0.0f, 0.2f, 0.29f},
        {9.5f, 0.2f, 0.8f, 0.0f, 0.15f, 0.24f},  // the push reads 9.5 as sent: 1.65
        // No swing, but the spawner off centre: its own x pushed out.
        {10.0f, 0.0f, 0.0f, 1.0f, 2.6f, 2.6f},
    };
    for (const Case& c : cases) {
        SurfWorld::Options options;
        options.spawnerX = c.spawnerX;
        SurfWorld w(options);
        w.Start(c.difficulty, c.left, c.right);
        const std::vector<EnemySighting> seen = WatchEnemies(w, 1200);
        // Without an enemy the loop below would check nothing and pass.
        EXPECT_FALSE(seen.empty()) << "difficulty " << c.difficulty;
        for (const EnemySighting& s : seen) {
            EXPECT_GE(s.at.x, c.lo - 1e-4f) << "difficulty " << c.difficulty;
            EXPECT_LE(s.at.x, c.hi + 1e-4f) << "difficulty " << c.difficulty;
        }
    }
}

TEST(SurfCollectablesController, PassesOnReadyCatchAndHitOfWhatItSpawned) {
    SurfWorld w;
    w.Start(10.0f, 1.0f, 1.0f);
    // Ten seconds of play, so that there is an enemy to touch.
    std::vector<EnemySighting> seen = WatchEnemies(w, 600);
    ASSERT_FALSE(seen.empty());
    SurfEnemy* enemy = w.Enemies().front();
    enemy->OnTriggerEnter(*w.surfer);
    // The second touch must add nothing: an enemy reports one hit.
    enemy->OnTriggerEnter(*w.surfer);
    EXPECT_EQ(std::ranges::count(w.listener->heard, fmt::format("hit {} ''", enemy->gameObject().InstanceId())), 1);

    // Items that reached the line meanwhile have left words of their own in the list.
    w.listener->heard.clear();
    SurfCollectable* item = w.spawner->lastSpawnItem().Get();
    // The newest item is still above the line and has not said "ready", so the catch itself has to
    // say it first.
    ASSERT_TRUE(item && !item->reachedCollectionLine());
    item->OnTriggerEnter(*w.surfer);
    EXPECT_EQ(w.listener->heard, (std::vector<std::string>{"ready", "collected"}));
    ASSERT_EQ(w.listener->collected.size(), 1u);
    EXPECT_EQ(w.listener->collected[0].Get(), item);
}

TEST(SurfCollectablesController, PlaysTheFirstFreeEffectWhereAnItemIsCaughtAndTakesItBackWhenDone) {
    SurfWorld::Options options;
    options.effects = 3;
    SurfWorld w(options);
    // An active object marks an effect as taken, so the search has to pass over this one.
    w.effects[0]->gameObject().SetActive(true);  // in use: not free
    // A depth of its own, to show below that the effect takes only x and y from the catch.
    w.effects[1]->transform().SetPosition({0.0f, 0.0f, 3.0f});
    w.Start(5.0f, 1.0f, 1.0f);
    w.Frames(30);

    auto catchOne = [&w]() -> SurfCollectable& {
        const std::vector<SurfCollectable*> items = w.Items();
        // Caught items can still be in the list but no longer run, so asking for a started one
        // gives a fresh item at each call. At least one must be running: the result is used
        // without a check for the end of the list.
        SurfCollectable& item = **std::ranges::find_if(items, &SurfCollectable::started);
        item.OnTriggerEnter(*w.surfer);
        return item;
    };
    const SurfCollectable& first = catchOne();
    ParticleSystem& fx = *w.effects[1];
    EXPECT_TRUE(fx.gameObject().ActiveSelf());
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.startColor, first.collectFxColorA);
    const Vec3 caught = first.transform().Position();
    EXPECT_EQ(fx.transform().Position(), Vec3(caught.x, caught.y, 3.0f));

    // The burst lasts about 2 s, so after 20 frames the first effect is still busy and the next
    // catch has to take the third.
    w.Frames(20);
    catchOne();
    EXPECT_TRUE(w.effects[2]->gameObject().ActiveSelf());
    w.Frames(20);
    catchOne();  // none free: no effect, the catch still counts
    EXPECT_EQ(w.listener->collected.size(), 3u);

    // A burst is over after 120 frames; by now 190 have passed since the first and 170 since the
    // second.
    w.Frames(150);  // the bursts (1 s of emission, particles living 1 s) are over
    EXPECT_FALSE(fx.gameObject().ActiveSelf());
    EXPECT_FALSE(w.effects[2]->gameObject().ActiveSelf());
    EXPECT_TRUE(w.effects[0]->gameObject().ActiveSelf());  // never lent, never taken back
    // The effect taken back is the first free one again, ahead of the third.
    catchOne();
    EXPECT_TRUE(fx.gameObject().ActiveSelf());
    EXPECT_TRUE(fx.isPlaying());
}

TEST(SurfCollectablesController, MatchEndDestroysEverythingSpawnedAndStopsSpawning) {
    SurfWorld w;
    w.Start(10.0f, 1.0f, 1.0f);
    // Only for the play it brings: five seconds, after which enemies and items are both out.
    WatchEnemies(w, 300);
    w.spawner->lastSpawnItem()->OnTriggerEnter(*w.surfer);  // caught items go too
    ASSERT_FALSE(w.Enemies().empty());
    ASSERT_FALSE(w.Items().empty());

    w.spawner->MatchEnded();
    EXPECT_FALSE(w.spawner->started());
    // The spawner's list is empty at once, while the objects are looked for only after the next
    // frame, when their destruction is done.
    EXPECT_TRUE(w.spawner->liveItems().empty());
    w.Frames(1);
    EXPECT_TRUE(w.Items().empty());
    EXPECT_TRUE(w.Enemies().empty());
    // Two seconds, in which a spawner still running would have brought new items.
    w.Frames(120);
    EXPECT_TRUE(w.Items().empty());
    w.spawner->MatchEnded();  // a second end changes nothing
}

TEST(SurfCollectablesController, ASecondMatchStartKeepsTheItemsInPlay) {
    SurfWorld w;
    w.Start(5.0f, 1.0f, 1.0f);
    w.Frames(60);
    std::vector<Ref<SurfCollectable>> before;
    // Handles instead of pointers, because they are asked again after the items have been
    // destroyed.
    for (SurfCollectable* item : w.Items()) before.push_back(*item);
    ASSERT_GE(before.size(), 2u);

    // The second start comes while the first match runs, and with other settings.
    w.Start(10.0f, 0.0f, 0.0f);
    w.Frames(1);
    for (const Ref<SurfCollectable>& item : before) EXPECT_TRUE(item.IsAlive());
    // A single frame after the second start has already brought a new item.
    EXPECT_GT(w.Items().size(), before.size());
    // One end clears the items of both starts, so the older ones must still be in the spawner's
    // list.
    w.spawner->MatchEnded();
    w.Frames(1);
    for (const Ref<SurfCollectable>& item : before) EXPECT_FALSE(item);
}

TEST(SurfCollectablesController, ItemsTouchingTheSurfersColliderAreCaughtAndCounted) {
    SurfWorld::Options options;
    options.playerCollider = true;  // a plain collider, no Rigidbody2D
    // With the line below the place of the catch, no item becomes ready by falling. Each is
    // counted as ready through its catch, which is why the two counts below are equal and the
    // accuracy is exactly 100.
    options.markerY = -4.0f;        // caught above the line
    SurfWorld w(options);
    w.listener->match = w.match;
    w.Start(10.0f, 0.0f, 0.0f);  // straight down onto him
    // Four seconds at 5.5 is 22 units of fall, enough for a row of items to come down from 7 to
    // the surfer.
    w.Frames(240);

    const SurfStats& stats = w.handler->Stats();
    EXPECT_GE(stats.collectablesCollected(), 3);
    EXPECT_EQ(stats.collectablesAbleToCollect(), stats.collectablesCollected());
    EXPECT_EQ(stats.CollectAccuracyPercentage(), 100);
    EXPECT_EQ(stats.Score(), 25 * stats.collectablesCollected());
    // The listener's handles read false once their items are destroyed, so this shows that caught
    // ones do not pile up.
    for (const Ref<BaseCollectable>& item : w.listener->collected) EXPECT_FALSE(item) << "a caught item goes";
}

// A NaN or infinity in the settings spreads through the arithmetic into places computed from them.
// Spawning nothing is accepted here; what must not happen is an item or enemy at a place that is
// not finite.
TEST(SurfCollectablesController, AbsurdSettingsNeverPutAnItemAtAPlaceThatIsNotANumber) {
    struct Case {
        const char* what;
        float difficulty;
        Vec2 arenaSize;
        float spawnerX;
    };
    const std::vector<Case> cases = {
        {"huge difficulty", 1e30f, {10.0f, 10.0f}, 0.0f},
        {"endless width", 10.0f, {kInf, 10.0f}, 0.0f},
        {"width not a number", 10.0f, {kNaN, 10.0f}, 0.0f},
        {"endless height", 10.0f, {10.0f, kInf}, 0.0f},
        {"huge width", 10.0f, {1e30f, 10.0f}, 0.0f},
        {"spawner not at a number", 10.0f, {10.0f, 10.0f}, kNaN},
    };
    for (const Case& c : cases) {
        SurfWorld::Options options;
        options.arenaSize = c.arenaSize;
        options.spawnerX = c.spawnerX;
        SurfWorld w(options);
        w.Start(c.difficulty, 0.2f, 0.8f);
        // Checked after each frame and not just at the end, so an object that goes away in between
        // is seen too.
        for (int i = 0; i < 180; ++i) {
            w.Frames(1);
            for (SurfCollectable* item : w.Items())
                ASSERT_TRUE(math::IsFinite(item->transform().LocalPosition())) << c.what;
            for (SurfEnemy* enemy : w.Enemies())
                ASSERT_TRUE(math::IsFinite(enemy->transform().LocalPosition())) << c.what;
        }
    }
}

TEST(SurfCollectablesController, TemplatesWithoutTheirComponentAreDroppedAndReportedOnce) {
    SurfWorld w;
    std::vector<std::string> warnings;
    w.engine.log().SetSink([&warnings](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    // Its objects are created without the component the spawner needs to start them.
    w.spawner->itemTemplates = {Template{"Rock", [](GameObject&) {}}};
    w.Start(1.0f, 1.0f, 1.0f);
    w.Frames(60);
    // One line in a whole second of play, so the warning is not repeated with every frame.
    EXPECT_EQ(warnings, std::vector<std::string>{"surf spawner 'Spawner': item template 'Rock' has no SurfCollectable"});
    // The object made from the template must not stay behind in the scene.
    EXPECT_EQ(w.engine.FindObject("Rock"), nullptr);
    EXPECT_TRUE(w.spawner->liveItems().empty());

    // Emptied while the match still runs: the spawner then has nothing to pick from and must go on
    // without spawning.
    w.spawner->itemTemplates.clear();
    w.spawner->enemyTemplates.clear();
    w.Frames(60);
    EXPECT_TRUE(w.spawner->liveItems().empty());
}

}  // namespace
}  // namespace ruvo
