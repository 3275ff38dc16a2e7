// The surfer's own part of riding (the rest is the riders' suite, tests/games/BalanceRiderTest):
// his body leaning with the board, and the hit reaction.
#include <gtest/gtest.h>

#include <memory>

#include "games/surf/SurfPlayerController.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {
namespace {

// One layer that starts in Surf, with a single transition into Hit on the trigger. The hit test
// needs both states to see the animator move after EnemyHit.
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
    GameObject* body = nullptr;

    SurferFixture() {
        arena = &engine.CreateObject("Arena").AddComponent<Arena>();
        arena->size = {10.0f, 8.0f};
        engine.Instantiate(Template{SurfPlayerController::kObjectName, [&](GameObject& root) {
            player = &root.AddComponent<SurfPlayerController>();
            body = &engine.CreateObject("Body", &root.transform());
            player->ruvoBody = *body;
            player->anim = root.AddComponent<Animator>(HitController());
            player->hitVfx = root.AddComponent<ParticleSystem>();
        }});
    }
    Transform& t() { return player->transform(); }
    float Roll() { return math::NormalizeAngle180(t().LocalEulerAngles().z); }
};

TEST(SurfPlayerController, HisBodyTurnsExactlyAsTheBoardLeans) {
    SurferFixture f;
    f.t().SetLocalPosition({0.0f, -2.8f, 0.0f});
    f.player->targetX = 1.0f;
    f.engine.Frame(1.0 / 3);
    EXPECT_NEAR(f.Roll(), -10.0f, 1e-4);
    EXPECT_EQ(f.body->transform().LocalRotation(), f.t().LocalRotation());
    for (int i = 0; i < 3; ++i) f.engine.Frame(1.0 / 60);  // at rest: both upright again
    EXPECT_EQ(f.body->transform().LocalRotation(), f.t().LocalRotation());
}

// EnemyHit only sets the trigger. The animator acts on it in the next frame, which is why the
// state is checked after another Frame.
TEST(SurfPlayerController, AHitFiresTheTriggerAndPlaysTheBurst) {
    SurferFixture f;
    f.engine.Frame(1.0 / 60);
    f.player->EnemyHit();
    EXPECT_TRUE(f.player->anim->IsTriggerSet(SurfPlayerController::kHitTrigger));
    EXPECT_TRUE(f.player->hitVfx->isPlaying());
    f.engine.Frame(1.0 / 60);
    EXPECT_TRUE(f.player->anim->IsInState("Hit"));

    // Both references are optional, so with them cleared the call must simply return.
    f.player->anim.Reset();
    f.player->hitVfx.Reset();
    f.player->EnemyHit();  // nothing set up: nothing to do
}

}  // namespace
}  // namespace ruvo
