// DesertRuvoAnimHelper: what Ruvo's animation needs from the match — his running pace from the
// sand's speed, and the delta plane's wind while he glides.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
class GameObject;

class DesertRuvoAnimHelper : public Component {
public:
    static constexpr const char* kWalkSpeed = "walkSpeed";

    /// Set with the scene.
    Ref<Animator> anim;
    Ref<GameObject> deltaplaneFlyWind;
    /// The animation pace at the slowest and fastest sand.
    float ruvoMinSpeed = 0.8f;
    float ruvoMaxSpeed = 2.0f;

    /// The sand moves at `speed` within [minSpeed, maxSpeed]: the run's pace follows.
    void Init(float speed, float minSpeed, float maxSpeed);
    void DeltaPlaneFlyingStarted() { SetWind(true); }
    void DeltaPlaneFlyingStoped() { SetWind(false); }
    void SetIsGrounded(bool isGrounded) { isGrounded_ = isGrounded; }

    bool isGrounded() const { return isGrounded_; }
    float sandMoveSpeed() const { return sandMoveSpeed_; }
    bool initialized() const { return initialized_; }

private:
    void SetWind(bool on);

    bool isGrounded_ = true;
    float sandMoveSpeed_ = 0.0f;
    bool initialized_ = false;
};

}  // namespace ruvo
