#include "games/surf/SurfPlayerController.h"

#include <cmath>

#include "input/AxisMapping.h"
#include "input/ForceUtils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

// Degrees of roll allowed per unit of sideways way still to go: |dx| × 0.5 × 20.
constexpr float kRollPerUnit = 0.5f * 20.0f;

}  // namespace

void SurfPlayerController::Awake() {
    if (SpriteRenderer* board = boardRenderer.Get(); board && !boardSprites.empty())
        board->sprite = boardSprites[engine().random().Index(boardSprites.size())];
}

void SurfPlayerController::MoveByPlatformForces(const PlatformForces& forces) {
    if (!acceptInputs) return;
    const float width = AreaOfMovement() ? AreaOfMovement()->Width() : 0.0f;
    const float target = HorizontalTarget(ForceUtils::LeftRight(forces), ARENA_WIDTH_FACTOR * width / 2.0f);
    // Forces or an arena that are not numbers give no place to go: keep the last one.
    if (std::isfinite(target)) targetX = target;
}

void SurfPlayerController::Update() {
    Transform& t = transform();
    const float dt = engine().time().DeltaTime();
    const Vec3 position = t.LocalPosition();
    const Vec3 next = FollowTarget(position, {targetX, targetY}, dt, speed);
    // A target or rate set to something that is not a number moves and turns nothing.
    if (!math::IsFinite(next)) return;
    t.SetLocalPosition(next);

    // Lean into the way still to go; at rest he straightens up.
    const Vec3 angles = LeanAngles(t.LocalRotation(), {targetX - position.x, targetY - position.y}, dt, kRollPerUnit);
    t.SetLocalEulerAngles(angles);
    if (GameObject* body = ruvoBody.Get()) body->transform().SetLocalEulerAngles(angles);
}

void SurfPlayerController::EnemyHit() {
    if (Animator* a = anim.Get()) a->SetTrigger(kHitTrigger);
    if (ParticleSystem* vfx = hitVfx.Get()) vfx->Play();
}

}  // namespace ruvo
