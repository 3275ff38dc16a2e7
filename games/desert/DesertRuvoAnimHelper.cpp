#include "games/desert/DesertRuvoAnimHelper.h"

#include "input/RangeTransformer.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void DesertRuvoAnimHelper::Init(float speed, float minSpeed, float maxSpeed) {
    sandMoveSpeed_ = speed;
    if (Animator* animator = anim.Get())
        animator->SetFloat(kWalkSpeed, RangeTransformer::TransformRange(speed, minSpeed, maxSpeed, ruvoMinSpeed, ruvoMaxSpeed));
    initialized_ = true;
}

void DesertRuvoAnimHelper::SetWind(bool on) {
    if (GameObject* wind = deltaplaneFlyWind.Get()) wind->SetActive(on);
}

}  // namespace ruvo
