/*
 * Trigger events only record whether the drone is inside; Update turns that into hover time,
 * swelling, popping or vanishing. Initialize must run first, since started_ gates all of it. Both
 * endings clear started_ before the delayed removal, so a balloon can end only one way.
 */
#include "games/drone/Baloon.h"

#include "games/drone/DronePlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

namespace {
bool IsDrone(const GameObject& other) { return other.Name() == DronePlayerController::kObjectName; }
}  // namespace

void Baloon::Initialize(bool hasLifeTime, float spawnDuration) {
    hasLifeTime_ = hasLifeTime;
    spawnDuration_ = spawnDuration;
    started_ = true;
}

void Baloon::DestroyBaloon() { engine().Destroy(gameObject()); }

void Baloon::OnTriggerEnter(GameObject& other) {
    if (started_ && IsDrone(other)) triggerIsEntered_ = true;
}

// Once popping or vanishing has begun this returns early, so the balloon keeps its swollen size
// while it goes.
void Baloon::OnTriggerExit(GameObject& other) {
    if (!started_ || !IsDrone(other)) return;
    triggerIsEntered_ = false;
    triggerDuration_ = 0.0f;
    transform().SetLocalScale(Vec3(1.0f));
}

void Baloon::Update() {
    if (!started_) return;
    // Tested before this frame's time is added, so the pop comes one Update late: with 0.04 s
    // frames the stay reads 0.12 after the third, and the fourth pops.
    if (triggerDuration_ >= minimumTriggerEnteredDuration) {
        Pop();
        return;
    }
    const float dt = engine().time().DeltaTime();
    lifeTimeSeconds_ += dt;
    if (triggerIsEntered_) {
        triggerDuration_ += dt;
        Transform& t = transform();
        const Vec3 scale = t.LocalScale();
        // Moves a fraction dt of the remaining way, so growth slows near kSwollenScale: a 0.02 s
        // frame takes 1 to 1.018.
        t.SetLocalScale(math::Lerp(scale, {kSwollenScale, kSwollenScale, scale.z}, math::Clamp01(dt)));
    }
    if (hasLifeTime_ && lifeTimeSeconds_ >= spawnDuration_) {
        started_ = false;
        if (Animator* a = animator.Get()) a->SetTrigger(kVanishTrigger);
        engine().DestroyAfter(gameObject(), kVanishSeconds);
    }
}

void Baloon::Pop() {
    started_ = false;
    const GameObject* marker = breakFxSpawnPos.Get();
    const Vec3 burstAt = marker ? marker->transform().Position() : transform().Position();
    OnBaloonCollected.Raise(gameObject().InstanceId(), burstAt);
    if (Animator* a = animator.Get()) a->SetTrigger(kBoomTrigger);
    if (breakFx.build) {
        GameObject& fx = engine().Instantiate(breakFx);
        fx.transform().SetPosition(burstAt);
        engine().DestroyAfter(fx, kBreakFxSeconds);
    }
    // The burst's animation raises nothing that would remove the balloon: it goes once played.
    engine().DestroyAfter(gameObject(), boomSeconds);
}

}  // namespace ruvo
