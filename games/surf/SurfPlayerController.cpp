#include "games/surf/SurfPlayerController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
void SurfPlayerController::Awake() { PickPicture(boardRenderer.Get(), boardSprites); }

float SurfPlayerController::Reach() const {
    const float width = AreaOfMovement() ? AreaOfMovement()->Width() : 0.0f;
    return ARENA_WIDTH_FACTOR * width / 2.0f;
}

void SurfPlayerController::Lean(Vec2 wayToGo, float deltaTime) {
    // The board leans into the way still to go, and he with it; at rest both straighten up.
    const Vec3 angles = LeanInto(transform(), wayToGo, deltaTime, kRollPerUnit);
    if (GameObject* body = ruvoBody.Get()) body->transform().SetLocalEulerAngles(angles);
}

void SurfPlayerController::EnemyHit() {
    if (Animator* a = anim.Get()) a->SetTrigger(kHitTrigger);
    if (ParticleSystem* vfx = hitVfx.Get()) vfx->Play();
}

}  // namespace ruvo
