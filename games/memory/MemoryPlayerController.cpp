#include "games/memory/MemoryPlayerController.h"

#include <cmath>

#include "games/memory/MemoryCursorFxHandler.h"
#include "games/memory/MemoryMatch.h"
#include "input/AxisMapping.h"
#include "input/ForceUtils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void MemoryPlayerController::Initialize(const GameContext<MemoryTypes>& context) {
    GamePlayer::Initialize(context);
    match_ = context.Match();
}

const MemoryGameConfig* MemoryPlayerController::config() const {
    const MemoryMatch* match = match_.Get();
    return match ? &match->Config() : nullptr;
}

void MemoryPlayerController::MoveByPlatformForces(const PlatformForces& forces) {
    if (!acceptInputs) return;
    const Arena* arena = AreaOfMovement();
    if (!arena) {
        targetX = 0.0f;
        targetY = 0.0f;
        return;
    }
    const float side = ForceUtils::LeftRight(forces);
    const MemoryGameConfig* running = config();
    const float upDown = ForceUtils::ForwardBackward(forces, running ? running->platformSensorType : OptionalText());
    const float x = HorizontalTarget(side, arena->Width() / 2.0f);
    const float y = VerticalTarget(upDown, arena->Height() / 2.0f);
    // Forces or an arena that are not numbers give no place to go: keep the last one.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    targetX = x;
    targetY = y;
}

void MemoryPlayerController::StartCursorScaleUp(float fullScaleDuration) {
    if (MemoryCursorFxHandler* fx = cursorFx.Get()) fx->StartScaling(fullScaleDuration);
}

void MemoryPlayerController::ResetCursorScale() {
    if (MemoryCursorFxHandler* fx = cursorFx.Get()) fx->ResetScaling();
}

void MemoryPlayerController::Update() {
    Transform& t = transform();
    const Vec3 next = FollowTarget(t.LocalPosition(), {targetX, targetY}, engine().time().DeltaTime(), speed);
    // A target or rate set to something that is not a number moves nothing.
    if (math::IsFinite(next)) t.SetLocalPosition(next);
}

}  // namespace ruvo
