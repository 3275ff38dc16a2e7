// The surfer: force targets, the glide and the lean, the board picture and the hit reaction.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "games/surf/SurfPlayerController.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

const Art kBoardA{"board a", {}};
const Art kBoardB{"board b", {}};
const Art kBoardC{"board c", {}};
const Art kSceneBoard{"scene board", {}};

using testing::kNaN;
using testing::kInf;

std::shared_ptr<const AnimatorController> HitController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"hit", AnimatorParameter::Type::Trigger}};
    c->layers = {{"Base", {{"Surf", 1.0f, true}, {"Hit", 0.5f, false, "Surf"}}, "Surf",
                  {{"", "Hit", {{AnimatorCondition::Kind::Trigger, "hit"}}}}}};
    return c;
}

/// The surfer built the way the scene builds him, references set before he wakes.
struct SurferFixture {
    Engine engine;
    Arena* arena = nullptr;
    SurfPlayerController* player = nullptr;
    SpriteRenderer* board = nullptr;
    GameObject* body = nullptr;

    explicit SurferFixture(std::vector<const Art*> sprites = {&kBoardA, &kBoardB, &kBoardC},
                           EngineOptions options = {})
        : engine(options) {
        arena = &engine.CreateObject("Arena").AddComponent<Arena>();
        arena->size = {10.0f, 8.0f};
        engine.Instantiate(Template{SurfPlayerController::kObjectName, [&](GameObject& root) {
            player = &root.AddComponent<SurfPlayerController>();
            board = &engine.CreateObject("Board", &root.transform()).AddComponent<SpriteRenderer>();
            board->sprite = &kSceneBoard;
            body = &engine.CreateObject("Body", &root.transform());
            player->boardRenderer = *board;
            player->boardSprites = sprites;
            player->ruvoBody = *body;
            player->anim = root.AddComponent<Animator>(HitController());
            player->hitVfx = root.AddComponent<ParticleSystem>();
        }});
    }
    Transform& t() { return player->transform(); }
    float Roll() { return math::NormalizeAngle180(t().LocalEulerAngles().z); }
};

TEST(SurfPlayerController, ForcesSetTheMirroredTargetWithinTheArenaShare) {
    struct Case {
        PlatformForces forces;
        float targetX;
    };
    // W = 10: the target spans ±0.9 × 10 / 2 = ±4.5.
    const std::vector<Case> cases = {
        {{30.0f, 10.0f}, -2.25f},  // more on the left moves left
        {{10.0f, 30.0f}, 2.25f},
        {{10.0f, 10.0f}, 0.0f},    // first = second: centred
        {{0.0f, 0.0f}, 0.0f},
        {{100.0f, 0.0f}, -4.5f},
        {{-5.0f, 10.0f}, 4.5f},    // beyond the balance: clamped
    };
    for (const Case& c : cases) {
        SurferFixture f;
        f.player->Initialize({.arena = *f.arena});
        f.player->acceptInputs = true;
        f.player->MoveByPlatformForces(c.forces);
        EXPECT_FLOAT_EQ(f.player->targetX, c.targetX) << c.forces.first << " : " << c.forces.second;
    }
}

TEST(SurfPlayerController, IgnoresForcesWhileNotAcceptingAndSamplesWithNoFinitePlace) {
    SurferFixture f;
    f.player->Initialize({.arena = *f.arena});
    f.player->targetX = 1.0f;
    f.player->MoveByPlatformForces({100.0f, 0.0f});
    EXPECT_EQ(f.player->targetX, 1.0f);

    f.player->acceptInputs = true;
    f.player->MoveByPlatformForces({kNaN, 10.0f});
    EXPECT_EQ(f.player->targetX, 1.0f);
    f.arena->size.x = kInf;
    f.player->MoveByPlatformForces({30.0f, 10.0f});
    EXPECT_EQ(f.player->targetX, 1.0f);
}

TEST(SurfPlayerController, WithoutAnArenaTheTargetIsTheCentre) {
    SurferFixture f;
    f.player->acceptInputs = true;
    f.player->targetX = 3.0f;
    f.player->MoveByPlatformForces({100.0f, 0.0f});
    EXPECT_EQ(f.player->targetX, 0.0f);
}

TEST(SurfPlayerController, GlidesTowardsTheTargetByTheFollowFraction) {
    SurferFixture f;
    f.t().SetLocalPosition({0.0f, 0.0f, 3.0f});
    f.player->targetX = 2.0f;
    f.engine.Frame(1.0 / 60);  // f = 15 / 60 = 0.25
    const Vec3 p = f.t().LocalPosition();
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_FLOAT_EQ(p.y, -0.7f);
    EXPECT_EQ(p.z, 3.0f);

    f.engine.Frame(1.0 / 3);  // f clamped to 1: there at once
    EXPECT_FLOAT_EQ(f.t().LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(f.t().LocalPosition().y, -2.8f);
}

TEST(SurfPlayerController, LeansIntoTheMoveWithTheRollClampedByTheWayLeft) {
    struct Case {
        float targetX;
        float roll;  // after one long frame, the blend (a third of -90° or 90°) is clamped
    };
    const std::vector<Case> cases = {{1.0f, -10.0f}, {-1.0f, 10.0f}, {0.5f, -5.0f}, {-0.25f, 2.5f}};
    for (const Case& c : cases) {
        SurferFixture f;
        f.t().SetLocalPosition({0.0f, -2.8f, 0.0f});
        f.player->targetX = c.targetX;
        f.engine.Frame(1.0 / 3);
        EXPECT_NEAR(f.Roll(), c.roll, 1e-4) << "target " << c.targetX;
        EXPECT_NEAR(math::NormalizeAngle180(f.t().LocalEulerAngles().x), 0.0f, 1e-4);
        EXPECT_NEAR(math::NormalizeAngle180(f.t().LocalEulerAngles().y), 0.0f, 1e-4);
        EXPECT_EQ(f.body->transform().LocalRotation(), f.t().LocalRotation());

        // Arrived: no way left, so no roll allowed.
        f.engine.Frame(1.0 / 60);
        EXPECT_NEAR(f.Roll(), 0.0f, 1e-4) << "target " << c.targetX;
    }
}

TEST(SurfPlayerController, AtRestStraightensUpWithoutNaN) {
    SurferFixture f;
    f.t().SetLocalPosition({1.0f, -2.8f, 0.0f});
    f.t().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
    f.player->targetX = 1.0f;
    for (int i = 0; i < 3; ++i) f.engine.Frame(1.0 / 60);
    const Quat q = f.t().LocalRotation();
    ASSERT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    EXPECT_NEAR(math::Angle(q, math::Identity()), 0.0f, 1e-3);
    EXPECT_EQ(f.t().LocalPosition(), Vec3(1.0f, -2.8f, 0.0f));
    EXPECT_EQ(f.body->transform().LocalRotation(), q);
}

TEST(SurfPlayerController, ATargetThatIsNotANumberMovesNothing) {
    SurferFixture f;
    f.t().SetLocalPosition({1.0f, -2.8f, 0.0f});
    f.player->targetX = kNaN;
    f.engine.Frame(1.0 / 60);
    f.player->targetX = 0.0f;
    f.player->speed = kNaN;
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.t().LocalPosition(), Vec3(1.0f, -2.8f, 0.0f));
    EXPECT_EQ(f.t().LocalRotation(), math::Identity());

    f.player->speed = kInf;  // an endless rate is a jump to the target
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.t().LocalPosition(), Vec3(0.0f, -2.8f, 0.0f));
}

TEST(SurfPlayerController, WakesWithABoardPictureDrawnFromTheEngineRandom) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SurferFixture f({&kBoardA, &kBoardB, &kBoardC}, EngineOptions{seed});
        Random expected(seed);
        const std::vector<const Art*> sprites = {&kBoardA, &kBoardB, &kBoardC};
        EXPECT_EQ(f.board->sprite, sprites[static_cast<std::size_t>(expected.Range(3))]) << "seed " << seed;
    }
    SurferFixture none(std::vector<const Art*>{});
    EXPECT_EQ(none.board->sprite, &kSceneBoard);
}

TEST(SurfPlayerController, AHitFiresTheTriggerAndPlaysTheBurst) {
    SurferFixture f;
    f.engine.Frame(1.0 / 60);
    f.player->EnemyHit();
    EXPECT_TRUE(f.player->anim->IsTriggerSet(SurfPlayerController::kHitTrigger));
    EXPECT_TRUE(f.player->hitVfx->isPlaying());
    f.engine.Frame(1.0 / 60);
    EXPECT_TRUE(f.player->anim->IsInState("Hit"));

    f.player->anim.Reset();
    f.player->hitVfx.Reset();
    f.player->EnemyHit();  // nothing set up: nothing to do
}

}  // namespace
}  // namespace ruvo
