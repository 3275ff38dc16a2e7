// ScrollerMovingObject: sends an effect left across the screen with the ground it was left on
// (dust, footprints), and removes it once it is well off screen.
//
// Every frame while started: local x -= game step × moveSpeed; past x = -20 it destroys its
// object, unless told not to.
#pragma once

#include "platform/Component.h"

namespace ruvo {

class ScrollerMovingObject : public Component {
public:
    /// World units per second toward -x.
    float moveSpeed = 0.0f;
    bool started = true;

    void SetSpeed(float speed) { moveSpeed = speed; }
    void SetSelfDestroy(bool enabled) { selfDestroy_ = enabled; }

    /// Local x below which the object is gone for good.
    static constexpr float kDestroyBelowX = -20.0f;

protected:
    void Update() override;

private:
    bool selfDestroy_ = true;
};

}  // namespace ruvo
