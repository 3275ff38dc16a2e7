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
    if (initialized_) LeaveOnSand(touchGroundPs);
}

void DesertRuvoAnimHelper::PlayJumpPS() {
    if (isGrounded_) LeaveOnSand(jumpPs);
}

void DesertRuvoAnimHelper::LeaveOnSand(const Template& puff) {
    if (!puff.build) return;
    Transform* parent = transform().Parent();
    Transform* sand = parent ? parent->Parent() : nullptr;
    GameObject& copy = engine().Instantiate(puff, sand);
    copy.transform().SetPosition(transform().Position());
    auto& drift = copy.AddComponent<ScrollerMovingObject>();
    drift.SetSelfDestroy(true);
    drift.SetSpeed(sandMoveSpeed_);
}

void DesertRuvoAnimHelper::SetWind(bool on) {
    if (GameObject* wind = deltaplaneFlyWind.Get()) wind->SetActive(on);
}

}  // namespace ruvo
