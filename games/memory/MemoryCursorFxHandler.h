// MemoryCursorFxHandler: the cursor's hover gauge. While the cursor rests on a card its inner
// circle grows from the smallest to the largest scale in the time the card needs to open; it
// shrinks back at once when the cursor leaves.
//
// The grow routine, each frame from its start: scale = min + (max - min) × clamp(t / d, 0, 1),
// then t grows by the game step; once t ≥ d the scale is max and the routine ends.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class MemoryCursorFxHandler : public Component {
public:
    /// Set with the scene: the gauge's inner circle, scaled uniformly.
    Ref<GameObject> innerCircle;
    /// Set with the scene: the inner circle's uniform scale when empty and when full.
    float minInnerCircleScaleSize = 0.0f;
    float maxInnerCircleScaleSize = 1.0f;

    /// Restarts the gauge from empty, full after `fullScaleDurationSeconds` of game time; a
    /// duration that is not above 0 (NaN included) fills it at once.
    void StartScaling(float fullScaleDurationSeconds);
    /// Stops a running fill and empties the gauge.
    void ResetScaling();
    /// The gauge is filling.
    bool IsScaling() const;

private:
    Routine Grow(float duration);
    // A scale that is not a number leaves the circle as it is.
    void SetInnerScale(float scale);
};

}  // namespace ruvo
