/*
 * Scales and shifts an object every frame by multiplying its captured start values by two looping
 * curves. Initialize stores those values before it starts Wobble, since the routine reads them
 * from its first pass on.
 */
#include "presentation/scenery/Bubble.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void Bubble::Initialize() {
    startScale_ = transform().LocalScale();
    startPosition_ = transform().LocalPosition();
    // Stopping first keeps two routines from both advancing currentTime_ and writing the transform
    // in the same frame.
    StopRoutine(kWobble);
    scaleOverLifetimeCurveX.postWrapMode = WrapMode::Loop;
    scaleOverLifetimeCurveY.postWrapMode = WrapMode::Loop;
    if (gameObject().ActiveInHierarchy()) StartRoutine(Wobble(), kWobble);
}

Routine Bubble::Wobble() {
    currentTime_ = 0.0f;
    for (;;) {
        const float x = scaleOverLifetimeCurveX.Evaluate(currentTime_);
        const float y = scaleOverLifetimeCurveY.Evaluate(currentTime_);
        transform().SetLocalScale({x * startScale_.x, y * startScale_.y, transform().LocalScale().z});
        transform().SetLocalPosition({x * startPosition_.x, y * startPosition_.y, transform().LocalPosition().z});
        currentTime_ += engine().time().DeltaTime();
        co_await NextFrame{};
    }
}

}  // namespace ruvo
