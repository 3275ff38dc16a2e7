// The balance riders of every game that has one, through one suite: the target from the
// forces within the rider's reach, the glide, the lean, and the picture drawn at random. What
// only one rider does is tested with its game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "games/breakout/BreakoutPlayerController.h"
#include "games/surf/SurfPlayerController.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using testing::kInf;
using testing::kNaN;

// The tests tell the pictures apart by address alone, so their shapes can stay empty.
const Art kPictureA{"picture a", {}};
const Art kPictureB{"picture b", {}};
const Art kPictureC{"picture c", {}};
const std::vector<const Art*> kPictures = {&kPictureA, &kPictureB, &kPictureC};

// The surfer in a 10 wide arena: he reaches 0.9 × 10 / 2 and leans himself (his body with him).
struct SurferRig {
    static constexpr float kReach = 4.5f;
    // Degrees of roll allowed for one unit of way left to the target: half a unit allows 5° here
    // and 10° in BoardRig.
    static constexpr float kRollPerUnit = 10.0f;
    Engine engine;
    Arena* arena = nullptr;
    SurfPlayerController* player = nullptr;
    SpriteRenderer* picture = nullptr;
    Transform* leaner = nullptr;

    // The pointers lead into objects of this rig's engine and are good only while it lives. No
    // frame is run here, so a test starts from the state the controller woke in.
    explicit SurferRig(std::vector<const Art*> pictures = kPictures, EngineOptions options = {}) : engine(options) {
        arena = &engine.CreateObject("Arena").AddComponent<Arena>();
        arena->size = {10.0f, 8.0f};
        engine.Instantiate(Template{SurfPlayerController::kObjectName, [&](GameObject& root) {
            player = &root.AddComponent<SurfPlayerController>();
            picture = &engine.CreateObject("Board", &root.transform()).AddComponent<SpriteRenderer>();
            player->boardRenderer = *picture;
            // Assigned while the object is still being built, because the controller draws its
            // picture on waking; set after Instantiate, the list would come too late.
            player->boardSprites = pictures;
            leaner = &root.transform();
        }});
    }
};

// The board, 3 wide in a 20 wide arena: it reaches 10 - 0.95 × 1.5 and its kangaroo leans.
struct BoardRig {
    static constexpr float kReach = 8.575f;
    static constexpr float kRollPerUnit = 20.0f;
    Engine engine;
    Arena* arena = nullptr;
    BreakoutPlayerController* player = nullptr;
    SpriteRenderer* picture = nullptr;
    Transform* leaner = nullptr;

    explicit BoardRig(std::vector<const Art*> pictures = kPictures, EngineOptions options = {}) : engine(options) {
        arena = &engine.CreateObject("Arena").AddComponent<Arena>();
        arena->size = {20.0f, 11.0f};
        engine.Instantiate(Template{"Board", [&](GameObject& root) {
            player = &root.AddComponent<BreakoutPlayerController>();
            picture = &root.AddComponent<SpriteRenderer>();
            // Half of this width is the 1.5 behind kReach, so the two have to change together.
            picture->size = {3.0f, 0.45f};
            GameObject& kangaroo = engine.CreateObject("Ruvo", &root.transform());
            player->board = *picture;
            player->boardSprites = pictures;
            player->ruvo = kangaroo;
            // The lean is read from this child and the glide from the root, which carries the
            // child along.
            leaner = &kangaroo.transform();
        }});
    }
};

// Typed tests derive from this template, so their bodies reach the helpers through this->. A
// further rig joins the suite by offering the same constants, members and constructor defaults as
// the two above.
template <class Rig>
class BalanceRider : public ::testing::Test {
protected:
    // Brought into the half turn either side of zero, so that a lean of -10° does not read as
    // 350°.
    float Roll(Rig& rig) { return math::NormalizeAngle180(rig.leaner->LocalEulerAngles().z); }
    // With the height already at targetY, only the sideways way is left to go.
    void AtRest(Rig& rig, float x) { rig.player->transform().SetLocalPosition({x, rig.player->targetY, 0.0f}); }
};

using Riders = ::testing::Types<SurferRig, BoardRig>;
TYPED_TEST_SUITE(BalanceRider, Riders);

// The shares agree with (second - first) / (first + second): 30 and 10 give -20 / 40 = -0.5, a
// target of -2.25 for the surfer and -4.2875 for the board. -5 and 10 give 15 / 5 = 3, cut to 1.
// Two zeros have to give the centre, not 0 / 0.
TYPED_TEST(BalanceRider, ForcesSetTheMirroredTargetWithinItsReach) {
    struct Case {
        PlatformForces forces;
        float share;  // of the reach, mirrored
    };
    const std::vector<Case> cases = {
        {{30.0f, 10.0f}, -0.5f},  // more on the left moves left
        {{10.0f, 30.0f}, 0.5f},
        {{10.0f, 10.0f}, 0.0f},   // first = second: centred
        {{0.0f, 0.0f}, 0.0f},
        {{100.0f, 0.0f}, -1.0f},
        {{-5.0f, 10.0f}, 1.0f},   // beyond the balance: clamped
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that a target left by the case before cannot pass for this
        // one's.
        TypeParam rig;
        rig.player->Initialize({.arena = *rig.arena});
        rig.player->acceptInputs = true;
        rig.player->MoveByPlatformForces(c.forces);
        EXPECT_NEAR(rig.player->targetX, c.share * TypeParam::kReach, 1e-5f) << c.forces.first << " : " << c.forces.second;
    }
}

// The target starts at a value the samples would not give: 100 to 0 would send it to minus the
// whole reach, so an unchanged 1 shows that the sample was dropped.
TYPED_TEST(BalanceRider, IgnoresForcesWhileNotAcceptingAndSamplesWithNoFinitePlace) {
    TypeParam rig;
    rig.player->Initialize({.arena = *rig.arena});
    rig.player->targetX = 1.0f;
    rig.player->MoveByPlatformForces({100.0f, 0.0f});
    EXPECT_EQ(rig.player->targetX, 1.0f);

    // Input has to be on from here, or the samples below would be dropped for that reason and
    // prove nothing about bad numbers.
    rig.player->acceptInputs = true;
    rig.player->MoveByPlatformForces({kNaN, 10.0f});
    EXPECT_EQ(rig.player->targetX, 1.0f);
    rig.arena->size.x = kInf;
    rig.player->MoveByPlatformForces({30.0f, 10.0f});
    EXPECT_EQ(rig.player->targetX, 1.0f);

    // Unlike an endless arena, which leaves the target as it was, a missing one moves it from 3 to
    // 0.
    TypeParam lost;  // no arena: the centre
    lost.player->acceptInputs = true;
    lost.player->targetX = 3.0f;
    lost.player->MoveByPlatformForces({100.0f, 0.0f});
    EXPECT_EQ(lost.player->targetX, 0.0f);
}

// Initialize is not called and input stays off: the glide needs neither. The depth is no part of
// it, so z keeps its 3.
TYPED_TEST(BalanceRider, GlidesTowardsTheTargetByTheFollowFraction) {
    TypeParam rig;
    Transform& t = rig.player->transform();
    t.SetLocalPosition({0.0f, 0.0f, 3.0f});
    rig.player->targetX = 2.0f;
    rig.engine.Frame(1.0 / 60);  // 15 / 60 = 0.25 of the way
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.25f * rig.player->targetY);
    EXPECT_EQ(t.LocalPosition().z, 3.0f);
    // Here 15 / 3 = 5 ways would be covered; without the clamp x would go from 0.5 to 8.
    rig.engine.Frame(1.0 / 3);  // clamped to the whole way
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, rig.player->targetY);
}

// The first frame's blend of 30° lies beyond both riders' limits (10° and 20° for one unit), so
// the roll measured is the limit itself. That limit comes from the way left as the frame began,
// since the same frame carries the rider all the way.
TYPED_TEST(BalanceRider, LeansIntoTheMoveWithTheRollClampedByTheWayLeftAndStraightensUpAtRest) {
    for (const float targetX : {1.0f, -1.0f, 0.5f}) {
        TypeParam rig;
        this->AtRest(rig, 0.0f);
        rig.player->targetX = targetX;
        rig.engine.Frame(1.0 / 3);  // the blend (a third of ∓90°) is beyond the clamp
        EXPECT_NEAR(this->Roll(rig), -targetX * TypeParam::kRollPerUnit, 1e-3f) << "target " << targetX;
        rig.engine.Frame(1.0 / 60);  // arrived: no way left, so no roll allowed
        EXPECT_NEAR(this->Roll(rig), 0.0f, 1e-4f) << "target " << targetX;
    }

    // A rider at its target has no direction to lean in, so an old roll of 20° has to fade without
    // the rotation turning into NaN. The ASSERT comes before the angle is taken from it.
    TypeParam rig;
    this->AtRest(rig, 1.0f);
    rig.leaner->SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
    rig.player->targetX = 1.0f;
    for (int i = 0; i < 3; ++i) rig.engine.Frame(1.0 / 60);
    const Quat q = rig.leaner->LocalRotation();
    ASSERT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    EXPECT_NEAR(math::Angle(q, math::Identity()), 0.0f, 1e-3f);
}

TYPED_TEST(BalanceRider, ATargetOrRateThatIsNotANumberMovesAndTurnsNothing) {
    TypeParam rig;
    Transform& t = rig.player->transform();
    this->AtRest(rig, 1.0f);
    const Vec3 start = t.LocalPosition();
    rig.player->targetX = kNaN;
    rig.engine.Frame(1.0 / 60);
    // The target is a number again and one unit away, so only the rate can be what holds the rider
    // still.
    rig.player->targetX = 0.0f;
    rig.player->speed = kNaN;
    rig.engine.Frame(1.0 / 60);
    EXPECT_EQ(t.LocalPosition(), start);
    EXPECT_EQ(rig.leaner->LocalRotation(), math::Identity());

    rig.player->speed = kInf;  // an endless rate is a jump to the target
    // Infinity times the frame time is still infinity, which the clamp brings down to 1, the whole
    // way.
    rig.engine.Frame(1.0 / 60);
    EXPECT_EQ(t.LocalPosition(), Vec3(0.0f, rig.player->targetY, 0.0f));
}

TYPED_TEST(BalanceRider, WakesWithAPictureDrawnFromTheEngineRandom) {
    std::vector<const Art*> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        TypeParam rig(kPictures, EngineOptions{seed});
        // The same seed repeats the engine's sequence, so the rider's pick has to be the first
        // draw from it. A component added to a rig that draws earlier would shift the pick and
        // fail this test.
        Random expected(seed);
        EXPECT_EQ(rig.picture->sprite, kPictures[static_cast<std::size_t>(expected.Range(3))]) << "seed " << seed;
        if (std::ranges::find(seen, rig.picture->sprite) == seen.end()) seen.push_back(rig.picture->sprite);
    }
    // Twelve seeds have to bring up all three pictures, which a fixed choice could not.
    EXPECT_EQ(seen.size(), 3u);
    TypeParam none(std::vector<const Art*>{});
    EXPECT_EQ(none.picture->sprite, nullptr) << "nothing to choose from: the picture is left alone";
}

}  // namespace
}  // namespace ruvo
