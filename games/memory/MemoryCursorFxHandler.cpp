#include "games/memory/MemoryCursorFxHandler.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace ruvo {
namespace {

constexpr const char* kGrowRoutine = "grow";

}  // namespace

void MemoryCursorFxHandler::StartScaling(float fullScaleDurationSeconds) {
    StopRoutine(kGrowRoutine);
    StartRoutine(Grow(fullScaleDurationSeconds), kGrowRoutine);
}

void MemoryCursorFxHandler::ResetScaling() {
    StopRoutine(kGrowRoutine);
    SetInnerScale(minInnerCircleScaleSize);
}

bool MemoryCursorFxHandler::IsScaling() const { return IsRunning(kGrowRoutine); }

Routine MemoryCursorFxHandler::Grow(float duration) {
    SetInnerScale(minInnerCircleScaleSize);
    // Not above 0, NaN included: there is no time to fill in.
    if (!(duration > 0.0f)) {
        SetInnerScale(maxInnerCircleScaleSize);
        co_return;
    }
    float t = 0.0f;
    while (t < duration) {
        const float share = math::Clamp(t / duration, 0.0f, 1.0f);
        SetInnerScale(minInnerCircleScaleSize + (maxInnerCircleScaleSize - minInnerCircleScaleSize) * share);
        // The frame's step even when a physics report started the fill: DeltaTime would give
        // the fixed step there, and the gauge would fall behind the card it times.
        t += static_cast<float>(engine().time().FrameStep());
        co_await NextFrame{};
    }
    SetInnerScale(maxInnerCircleScaleSize);
}

void MemoryCursorFxHandler::SetInnerScale(float scale) {
    if (!math::IsFinite(scale)) return;
    if (GameObject* circle = innerCircle.Get()) circle->transform().SetLocalScale(Vec3(scale));
}

}  // namespace ruvo
