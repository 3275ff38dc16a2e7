// Desert's looks follow the play: Ruvo's animator state from his height and hits, the animals'
// strides, and the wind the delta plane leaves on the sand while he glides.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/desert/DesertEnemy.h"
#include "games/desert/DesertPlayerController.h"
#include "games/desert/DesertRuvoAnimHelper.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/ScrollerMovingObject.h"
#include "tests/games/desert/DesertHost.h"

namespace ruvo::testing {
namespace {

// Difficulty 2 brings no enemies, so the only hit Ruvo takes in these tests is the one a test
// gives him.
constexpr const char* kPlain = R"({"durationSec": 30, "difficulty": 2, "setConfigs": [{"target": 10}]})";

// Layer 0 holds his movement and hurt states; the hit layer's weight is checked separately.
std::string RuvoState(DesertHost& host) { return host.Ruvo().anim->CurrentState(0); }

// The streaks of wind on the sand: those drifting copies named as the scene's wind template.
std::vector<ScrollerMovingObject*> WindStreaks(DesertHost& host) {
    // Other scenery uses the same scrolling component, so the copies are told apart by the name of
    // their object.
    std::vector<ScrollerMovingObject*> streaks;
    for (ScrollerMovingObject* drift : host.engine().FindObjectsOfType<ScrollerMovingObject>())
        if (drift->gameObject().Name() == "DeltaplaneWind") streaks.push_back(drift);
    return streaks;
}

TEST(DesertLooks, HeRunsJumpsGlidesAndRunsAgainAsHisHeightChanges) {
    DesertHost host;
    host.Start(kPlain);
    host.Push(0.5, 0.0f);
    EXPECT_EQ(RuvoState(host), "Run");
    // 0.2 s after leaving the sand he is still in the jump. After another second in the air he has
    // gone over to gliding.
    host.Push(0.2, 10.0f);
    EXPECT_EQ(RuvoState(host), "Jump");
    host.Push(1.0, 10.0f);
    EXPECT_EQ(RuvoState(host), "Glide");
    host.Push(1.0, 0.0f);
    EXPECT_EQ(RuvoState(host), "Run");
}

TEST(DesertLooks, AHitShowsTheHurtLookThenHeGoesBackToHisState) {
    DesertHost host;
    host.Start(kPlain);
    host.Push(0.5, 0.0f);
    // The hit is given directly, with no animal involved, so its moment is known and the look can
    // be checked one frame later.
    host.Ruvo().EnemyHit("");
    host.Push(DesertHost::kStep, 0.0f);
    EXPECT_EQ(RuvoState(host), "Hurt");
    EXPECT_FLOAT_EQ(host.Ruvo().anim->GetLayerWeight(DesertPlayerController::kHitLayer), 1.0f);
    // One second is enough for the hurt look to pass: the layer's weight must return to 0 along
    // with the state, or the hit would stay visible over his run.
    host.Push(1.0, 0.0f);
    EXPECT_EQ(RuvoState(host), "Run");
    EXPECT_FLOAT_EQ(host.Ruvo().anim->GetLayerWeight(DesertPlayerController::kHitLayer), 0.0f);
}

TEST(DesertLooks, WhileHeGlidesTheWindLeavesStreaksThatDriftWithTheSand) {
    DesertHost host;
    host.Start(kPlain);
    host.Push(0.5, 0.0f);
    EXPECT_TRUE(WindStreaks(host).empty());
    host.Push(1.5, 10.0f);
    ASSERT_TRUE(host.Ruvo().isFlying());
    const std::vector<ScrollerMovingObject*> streaks = WindStreaks(host);
    ASSERT_GE(streaks.size(), 2u);
    const float sand = host.engine().FindObjectOfType<DesertRuvoAnimHelper>()->sandMoveSpeed();
    // The streaks lie on the sand, so they must move at exactly its speed or they would appear to
    // slide over it.
    for (const ScrollerMovingObject* streak : streaks) EXPECT_FLOAT_EQ(streak->moveSpeed, sand);
    const float x = streaks.back()->transform().Position().x;
    host.Push(0.5, 10.0f);
    // The pointer taken before the push is used again, which relies on the newest streak still
    // being in the scene half a second later. A smaller x means it moved left.
    EXPECT_LT(streaks.back()->transform().Position().x, x);

    // Back on the sand: no more streaks, and those left drift away.
    host.Push(1.0, 0.0f);
    ASSERT_FALSE(host.Ruvo().isFlying());
    const std::size_t left = WindStreaks(host).size();
    host.Push(0.5, 0.0f);
    // The count may stay the same or fall, as old streaks leave in their own time, but a new one
    // would raise it.
    EXPECT_LE(WindStreaks(host).size(), left);
}

TEST(DesertLooks, TheAnimalsAlternateTheirStridesAsTheyRun) {
    DesertHost host;
    host.Start(R"({"durationSec": 30, "difficulty": 10, "setConfigs": [{"target": 10}]})");
    DesertEnemy* enemy = nullptr;
    // Waits at most 600 frames for an animal that has both appeared and started, since one that is
    // only just placed may not be running yet.
    for (int i = 0; i < 600 && !enemy; ++i) {
        host.Push(DesertHost::kStep, 0.0f);
        const std::vector<DesertEnemy*> enemies = host.engine().FindObjectsOfType<DesertEnemy>();
        if (!enemies.empty() && enemies.back()->started()) enemy = enemies.back();
    }
    ASSERT_NE(enemy, nullptr);
    const SpriteRenderer& picture = *enemy->gameObject().GetComponent<SpriteRenderer>();
    std::set<const Art*> strides;
    for (int i = 0; i < 20; ++i) {
        host.Push(DesertHost::kStep, 0.0f);
        // The set keeps each picture once by its address, so 20 frames of alternating strides
        // leave exactly two entries.
        strides.insert(picture.sprite);
    }
    EXPECT_EQ(strides.size(), 2u);
}

TEST(DesertLooks, AWindIntervalOfNoLengthLeavesNoStreaks) {
    for (float every : {0.0f, -1.0f}) {
        SCOPED_TRACE(every);
        DesertHost host;
        // Set before the match starts, so the whole glide runs with this interval. Zero and
        // negative values must both mean no streaks, not one after another without end.
        host.engine().FindObjectOfType<DesertRuvoAnimHelper>()->windEvery = every;
        host.Start(kPlain);
        host.Push(1.5, 10.0f);
        // Without this check the test would also pass if he never left the sand, where no streaks
        // are made anyway.
        ASSERT_TRUE(host.Ruvo().isFlying());
        EXPECT_TRUE(WindStreaks(host).empty());
    }
}

}  // namespace
}  // namespace ruvo::testing
