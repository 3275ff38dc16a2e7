// Bubble: a wobble that scales and shifts its object along two curves over time (the
// repetition bubbles), both repeating after their end.
//
// Every frame while wobbling: local scale and position = the start values × (curveX(t),
// curveY(t)) in x and y, z left as it is; then t advances by the game step.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/animation/AnimationCurve.h"

namespace ruvo {

class Bubble : public Component {
public:
    /// Set with the scene; both loop.
    AnimationCurve scaleOverLifetimeCurveX;
    AnimationCurve scaleOverLifetimeCurveY;

    /// Takes the current local scale and position as the start values and restarts the wobble
    /// (nothing while the object is inactive).
    void Initialize();

    float currentTime() const { return currentTime_; }

private:
    Routine Wobble();
    static constexpr const char* kWobble = "Wobble";

    float currentTime_ = 0.0f;
    Vec3 startScale_{1.0f};
    Vec3 startPosition_{0.0f};
};

}  // namespace ruvo
