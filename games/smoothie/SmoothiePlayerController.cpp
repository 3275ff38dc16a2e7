/*
 * Separates aiming from moving: a force sample only stores the height to reach in targetY_, and
 * the per-frame update closes part of the remaining gap, so samples need not arrive in step with
 * frames.
 */
#include "games/smoothie/SmoothiePlayerController.h"

#include <cmath>

#include "input/RangeTransformer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void SmoothiePlayerController::MoveByDynamometerForce(float force) {
    // A target of 0 or below would reverse or collapse the range; NaN has no place in it.
    if (!acceptInputs || !(configTarget_ > 0.0f) || !std::isfinite(force)) return;
    const float u = RangeTransformer::TransformRange(force, 0.0f, configTarget_, -1.0f, 1.0f);
    targetY_ = GetPlayerNewY(u);
}

float SmoothiePlayerController::GetPlayerNewY(float u) const {
    if (!AreaOfMovement()) return 0.0f;
    u = math::Clamp(u, -1.0f, 1.0f);
    const SpriteRenderer* picture = sprite.Get();
    const float half = picture ? picture->bounds().size.y / 2.0f : 0.0f;
    const GameObject* ground = groundPosY.Get();
    const GameObject* top = topPosY.Get();
    const float low = (ground ? ground->transform().LocalPosition().y : 0.0f) + half;
    // With markers at -4.7 and 4.4 and a picture 2 units high, low is -3.7 and high 3.4, so u = 0
    // gives -0.15.
    const float high = (top ? top->transform().LocalPosition().y : 0.0f) - half;
    return low + (u + 1.0f) * (high - low) / 2.0f;
}

void SmoothiePlayerController::CollectedSomething() {
    if (ParticleSystem* vfx = collectVfx.Get()) vfx->Play();
}

void SmoothiePlayerController::Update() {
    Vec3 at = transform().LocalPosition();
    // A 0.02 s frame closes 30% of the gap; the clamp keeps a frame longer than 1/15 s from
    // overshooting.
    const float t = math::Clamp(engine().time().DeltaTime() * speed, 0.0f, 1.0f);
    at.y += (targetY_ - at.y) * t;
    transform().SetLocalPosition(at);
}

}  // namespace ruvo
