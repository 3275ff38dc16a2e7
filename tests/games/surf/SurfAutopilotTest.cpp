// The Surf autopilot: its plan on sketched seas (which item it goes for, where it stands, how it
// keeps clear of enemies, what it makes of bad numbers), then the real game played by it
// through the module, judged by the statistics the host receives.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "autopilot/SendThrottle.h"
#include "games/surf/SurfAutopilot.h"
#include "games/surf/SurfCollectable.h"
#include "games/surf/SurfCollectablesController.h"
#include "games/surf/SurfEnemy.h"
#include "games/surf/SurfPlayerController.h"
#include "platform/GameObject.h"
#include "tests/games/surf/SurfHost.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using ruvo::testing::kNaN;
using ruvo::testing::kInf;

// The Surf scene's surfer at rest in the middle, and the width he may use: his trigger is 2
// wide and spans y -3.05 to -0.35; he stands at y -2.8.
constexpr SurfRider kRider{0.0f, 0.0f, 15.0f, 0.0f, 1.0f, -3.05f, -0.35f, -2.8f};
constexpr float kExtent = 9.0f;
// Items and enemies fall at difficulty 5's speed; an item's trigger is about 0.4 across.
constexpr float kFall = 2.94f;

SurfFaller Item(float x, float y) { return {x, y, 0.4f, kFall}; }
SurfFaller Enemy(float x, float y) { return {x, y, 0.45f, kFall}; }

SurfRider At(float x) {
    SurfRider rider = kRider;
    rider.x = rider.target = x;
    return rider;
}

float Plan(const SurfRider& rider, const std::vector<SurfFaller>& items, const std::vector<SurfFaller>& enemies = {}) {
    return PlanSurfX(rider, items, enemies, kExtent);
}

// Within his trigger's reach of an item at `x`, less the plan's margin.
bool Reaches(float at, float x) { return std::fabs(at - x) < 1.0f + 0.4f - 0.15f; }

TEST(SurfPlan, GoesUnderTheLowestItemHeCanStillCatchLeaningTowardsTheNext) {
    const float at = Plan(kRider, {Item(-3.0f, 2.5f), Item(3.0f, 1.0f), Item(6.0f, 4.0f)});
    EXPECT_TRUE(Reaches(at, 3.0f)) << at;
    EXPECT_LT(at, 3.0f) << "on the side of the item after it";
}

TEST(SurfPlan, LeavesAnItemHeCanNoLongerReachForTheNext) {
    // The far one passes his trigger's bottom in a fifth of a second.
    const float at = Plan(At(-8.0f), {Item(8.0f, -2.9f), Item(-6.0f, 2.0f)});
    EXPECT_TRUE(Reaches(at, -6.0f)) << at;
}

TEST(SurfPlan, KeepsHisTargetWithNothingToCatch) {
    SurfRider rider = At(-2.0f);
    rider.target = 2.0f;
    const std::pair<const char*, std::vector<SurfFaller>> cases[] = {
        {"an empty sea", {}},
        {"an item already past his trigger's bottom", {Item(5.0f, -3.5f)}},
        {"an item beyond the width he may use", {Item(12.0f, 2.0f)}},
        {"an item that rises", {{5.0f, 2.0f, 0.4f, -kFall}}},
        {"an item that is not a number", {Item(kNaN, 2.0f), Item(5.0f, kInf), {5.0f, 2.0f, kNaN, kFall}}},
    };
    for (const auto& [what, items] : cases) EXPECT_EQ(Plan(rider, items), 2.0f) << what;
}

TEST(SurfPlan, WaitsForAnEnemyInTheWayToPassBeforeGoingForTheItem) {
    // The enemy is level with him now and gone in about two thirds of a second; the item comes
    // within reach in one.
    const std::vector<SurfFaller> items{Item(5.0f, 3.0f)};
    const float waiting = Plan(kRider, items, {Enemy(2.5f, -1.5f)});
    EXPECT_LT(waiting, 2.5f - 1.0f - 0.45f) << "kept clear of the enemy's side";
    EXPECT_TRUE(Reaches(Plan(kRider, items, {Enemy(2.5f, -4.0f)}), 5.0f)) << "once it has passed";
    EXPECT_TRUE(Reaches(Plan(kRider, items, {Enemy(-2.5f, -1.5f)}), 5.0f)) << "one on the other side is no matter";
}

TEST(SurfPlan, MovesOutOfTheWayOfAnEnemyFallingOntoHim) {
    for (const float x : {0.0f, 0.5f, -0.3f}) {
        SCOPED_TRACE(x);
        const float at = Plan(kRider, {}, {Enemy(x, 1.0f)});
        EXPECT_GE(std::fabs(at - x), 1.0f + 0.45f) << at;
        EXPECT_LE(std::fabs(at), kExtent);
    }
    // Standing at the wall, the way out is the other side.
    EXPECT_LT(Plan(At(kExtent), {}, {Enemy(kExtent - 0.5f, 1.0f)}), kExtent - 0.5f - 1.45f);
}

TEST(SurfPlan, GivesUpAnItemUnderAnEnemy) {
    const float at = Plan(kRider, {Item(4.0f, 1.0f)}, {Enemy(4.0f, 1.5f)});
    EXPECT_GE(std::fabs(at - 4.0f), 1.45f) << at;
}

TEST(SurfPlan, StaysWithinTheWidthAndANumberWhateverItIsGiven) {
    SurfRider lost = kRider;
    lost.x = kNaN;
    lost.target = 3.0f;
    SurfRider noTarget = kRider;
    noTarget.target = kInf;
    SurfRider frozen = kRider;
    frozen.rate = -5.0f;
    SurfRider huge = kRider;
    huge.x = huge.target = 3e38f;
    struct Case {
        const char* what;
        SurfRider rider;
        float extent;
        float expected;  // NaN: anywhere within the width
    };
    const Case cases[] = {
        {"a rider who is not a number keeps his target", lost, kExtent, 3.0f},
        {"a target that is not a number is the middle", noTarget, kExtent, 0.0f},
        {"no width", kRider, 0.0f, 0.0f},
        {"a width that is not a number", kRider, kNaN, 0.0f},
        {"an endless width", kRider, kInf, 0.0f},
        {"a negative width", kRider, -9.0f, 0.0f},
        {"a follow rate below 0 moves him nowhere", frozen, kExtent, kNaN},
        {"a rider far outside the width", huge, kExtent, kNaN},
    };
    const std::vector<SurfFaller> items{Item(3.0f, 1.0f), Item(kNaN, kNaN)};
    const std::vector<SurfFaller> enemies{Enemy(-3.0f, 0.0f), Enemy(kInf, 0.0f), {1e30f, 1e30f, 1e30f, 1e30f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float at = PlanSurfX(c.rider, items, enemies, c.extent);
        ASSERT_TRUE(std::isfinite(at));
        if (std::isnan(c.expected)) EXPECT_LE(std::fabs(at), c.extent);
        else EXPECT_EQ(at, c.expected);
    }
}

// ---- The game played by the autopilot --------------------------------------------------------

// A Surf match of `config` and `seed` played for `seconds` (31, for a match of 30) by the
// autopilot, or by a surfer who stands idle, and its statistics.
struct SurfPlay {
    testing::SurfHost host;
    nlohmann::json stats;

    SurfPlay(std::string_view config, bool piloted, std::uint32_t seed, double seconds = 31.0) : host(seed) {
        EXPECT_TRUE(host.Start(config).Ok());
        if (piloted) host.Autopilot(seconds);
        else host.RunFor(seconds);
        stats = host.Report();
    }

    int Stat(const char* name) const { return stats.is_object() ? stats.value(name, -1) : -1; }
};

std::string Config(int difficulty, float left, float right) {
    return fmt::format(R"({{"durationSec":30,"difficulty":{},"distributionLeft":{},"distributionRight":{}}})",
                       difficulty, left, right);
}

// Measured: the autopilot catches every item at difficulty 5 (99–100 % at difficulties 1 to 10
// and every distribution tried), an idle surfer a fifth of the default stream.
TEST(SurfAutopilot, CatchesNearlyEveryItemAtDifficultyFive) {
    struct Case {
        float left, right;
        std::uint32_t seed;
    };
    for (const Case& c : {Case{0.8f, 0.8f, 5489u}, Case{1.0f, 0.5f, 2u}}) {
        SCOPED_TRACE(::testing::Message() << c.left << "/" << c.right << " seed " << c.seed);
        const SurfPlay play(Config(5, c.left, c.right), true, c.seed);
        ASSERT_TRUE(play.stats.is_object()) << "the match ended";
        EXPECT_GT(play.Stat("collectablesAbleToCollect"), 100);
        EXPECT_GE(play.Stat("CollectAccuracyPercentage"), 90);
        EXPECT_EQ(play.Stat("Score"), 25 * play.Stat("collectablesCollected"));
    }
}

// Measured on this stream at difficulty 10: an idle surfer in the middle is hit 11 times (and
// catches a third of the items), the autopilot never.
TEST(SurfAutopilot, IsHitRarelyByTheEnemiesThatHitAnIdleSurfer) {
    const std::string config = Config(10, 0.3f, 0.1f);
    const SurfPlay idle(config, false, 3u);
    const SurfPlay pilot(config, true, 3u);
    ASSERT_TRUE(idle.stats.is_object() && pilot.stats.is_object());
    EXPECT_GE(idle.Stat("EnemiesHit"), 5) << "the enemies come where an idle surfer is";
    EXPECT_LE(pilot.Stat("EnemiesHit"), idle.Stat("EnemiesHit") / 5);
    EXPECT_GE(pilot.Stat("CollectAccuracyPercentage"), 90) << "and still catches the items";
}

// Slow falls keep an enemy level with his trigger for long, and a lean on the way reaches lower
// and wider than he stands: measured before he weighed it, 1 to 5 hits in these matches where
// an idle surfer takes none.
TEST(SurfAutopilot, TakesNoMoreHitsThanAnIdleSurferAtAnyDifficultyAndSwing) {
    struct Row {
        int difficulty;
        float left, right;
    };
    for (const Row row : {Row{4, 0.3f, 0.9f}, Row{5, 0.9f, 0.3f}, Row{7, 0.3f, 0.9f}, Row{10, 0.3f, 0.1f}}) {
        SCOPED_TRACE(::testing::Message() << row.difficulty << " " << row.left << "/" << row.right);
        const std::string config =
            fmt::format(R"({{"durationSec":15,"difficulty":{},"distributionLeft":{},"distributionRight":{}}})",
                        row.difficulty, row.left, row.right);
        const SurfPlay idle(config, false, 3u, 16.0);
        const SurfPlay pilot(config, true, 3u, 16.0);
        ASSERT_TRUE(idle.stats.is_object() && pilot.stats.is_object());
        EXPECT_LE(pilot.Stat("EnemiesHit"), idle.Stat("EnemiesHit"));
    }
}

TEST(SurfAutopilot, LeansOnlyWhileTheMatchRunsAndAtMostTenTimesASecond) {
    testing::SurfHost host;
    host.Autopilot(1.0);
    EXPECT_TRUE(host.AutopilotCallsAt().empty()) << "nothing before the match";
    ASSERT_TRUE(host.Start(R"({"durationSec":3,"difficulty":5,"distributionLeft":0.8,"distributionRight":0.8})").Ok());
    host.Autopilot(5.0, /*untilEnd=*/true);
    ASSERT_FALSE(host.Report().is_null()) << "the match ended";
    const std::vector<double> forces = host.AutopilotCallsAt();
    ASSERT_GE(forces.size(), 3u);
    host.Autopilot(2.0);
    EXPECT_EQ(host.AutopilotCallsAt().size(), forces.size()) << "nothing once it has ended";
    for (std::size_t i = 1; i < forces.size(); ++i) EXPECT_GE(forces[i] - forces[i - 1], kSendInterval - 1e-9);
}

// Hears an item's catch (a caught item goes at the end of its frame).
struct CatchWatcher : Component {
    bool caught = false;
    void Caught(BaseCollectable&) { caught = true; }
};

// A sea set by hand: the spawner stopped, one item beyond an enemy that is level with the surfer,
// both put into play as the spawner's own.
TEST(SurfAutopilot, WaitsForAnEnemyToPassAndThenCatchesTheItemBeyondIt) {
    testing::SurfHost host;
    ASSERT_TRUE(host.Start(R"({"durationSec":60,"difficulty":1,"distributionLeft":0,"distributionRight":0})").Ok());
    host.Frames(10);
    Engine& engine = host.engine();
    auto* spawner = engine.FindObjectOfType<SurfCollectablesController>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->started()) << "the match runs";
    spawner->MatchEnded();
    host.Frames(1);

    Transform& arena = spawner->arena->transform();
    GameObject& itemObject = engine.Instantiate(spawner->itemTemplates.at(0), &arena);
    itemObject.transform().SetLocalPosition({5.0f, 3.0f, 0.0f});
    auto* item = itemObject.GetComponent<SurfCollectable>();
    item->Initialize(kFall, spawner->collectionY());
    GameObject& enemyObject = engine.Instantiate(spawner->enemyTemplates.at(0), &arena);
    enemyObject.transform().SetLocalPosition({2.5f, -1.5f, 0.0f});
    auto* enemy = enemyObject.GetComponent<SurfEnemy>();
    enemy->Initialize(kFall);
    spawner->Track(itemObject);
    spawner->Track(enemyObject);
    CatchWatcher& watcher = engine.CreateObject("Watcher").AddComponent<CatchWatcher>();
    item->OnCollectableCollected.Subscribe(&watcher, &CatchWatcher::Caught);
    const Ref<SurfEnemy> passing = *enemy;

    host.Autopilot(150 * testing::GameHost::kStep);
    EXPECT_TRUE(watcher.caught);
    ASSERT_TRUE(passing);
    EXPECT_TRUE(passing->canHit()) << "the enemy passed him by";
}

}  // namespace
}  // namespace ruvo
