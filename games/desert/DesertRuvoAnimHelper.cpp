/*
 * Matches the run's animation pace to the sand's speed and leaves puffs and wind streaks behind
 * that drift at that speed. Init supplies the speed and unlocks the landing puff and the streaks;
 * the wind switch and a timer then pace the streaks.
 */
#include "games/desert/DesertRuvoAnimHelper.h"

#include "input/RangeTransformer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "presentation/scenery/ScrollerMovingObject.h"

namespace ruvo {

void DesertRuvoAnimHelper::Init(float speed, float minSpeed, float maxSpeed) {
    sandMoveSpeed_ = speed;
    if (Animator* animator = anim.Get())
        animator->SetFloat(kWalkSpeed, RangeTransformer::TransformRange(speed, minSpeed, maxSpeed, ruvoMinSpeed, ruvoMaxSpeed));
    initialized_ = true;
}

void DesertRuvoAnimHelper::TouchedGround() {
    if (initialized_) LeaveOnSand(touchGroundPs, transform().Position());
}

void DesertRuvoAnimHelper::PlayJumpPS() {
    if (isGrounded_) LeaveOnSand(jumpPs, transform().Position());
}

void DesertRuvoAnimHelper::Update() {
    // Negating the comparison also turns away a NaN interval, not just 0 and below.
    if (!windOn_ || !initialized_ || !(windEvery > 0.0f)) return;
    sinceStreak_ += engine().time().DeltaTime();
    if (sinceStreak_ < windEvery) return;
    // Cleared rather than reduced by windEvery, so one long frame leaves one streak, not several.
    sinceStreak_ = 0.0f;
    const GameObject* wind = deltaplaneFlyWind.Get();
    const Vec3 from = wind ? wind->transform().Position() : transform().Position();
    LeaveOnSand(windStreak, from - Vec3{windBehind, 0.0f, 0.0f});
}

void DesertRuvoAnimHelper::LeaveOnSand(const Template& puff, Vec3 at) {
    if (!puff.build) return;
    Transform* parent = transform().Parent();
    // The parent is Ruvo himself; a copy under him would follow his height and tilt.
    Transform* sand = parent ? parent->Parent() : nullptr;
    GameObject& copy = engine().Instantiate(puff, sand);
    copy.transform().SetPosition(at);
    auto& drift = copy.AddComponent<ScrollerMovingObject>();
    drift.SetSelfDestroy(true);
    drift.SetSpeed(sandMoveSpeed_);
}

void DesertRuvoAnimHelper::SetWind(bool on) {
    windOn_ = on;
    sinceStreak_ = windEvery;  // the first streak at once
    if (GameObject* wind = deltaplaneFlyWind.Get()) wind->SetActive(on);
}

}  // namespace ruvo
