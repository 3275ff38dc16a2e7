/*
 * Turns platform forces into a target point and lets the cursor glide there. MoveByPlatformForces
 * writes only targetX and targetY; Update reads them and moves the transform, so a sample never
 * makes the cursor jump by itself. The gauge calls go straight to cursorFx and do nothing without
 * one.
 */
#include "games/memory/MemoryPlayerController.h"

#include <cmath>

#include "games/memory/MemoryCursorFxHandler.h"
#include "games/memory/MemoryMatch.h"
#include "input/AxisMapping.h"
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
    // Update does not look at this flag, so the cursor still finishes its glide to the last
    // target.
    if (!acceptInputs) return;
    const Arena* arena = AreaOfMovement();
    if (!arena) {
        targetX = 0.0f;
        targetY = 0.0f;
        return;
    }
    const MemoryGameConfig* running = config();
    const std::optional<Vec2> target = CursorTarget(forces, *arena, running ? running->platformSensorType : OptionalText());
    if (!target) return;
    targetX = target->x;
    targetY = target->y;
}

void MemoryPlayerController::StartCursorScaleUp(float fullScaleDuration) {
    if (MemoryCursorFxHandler* fx = cursorFx.Get()) fx->StartScaling(fullScaleDuration);
}

void MemoryPlayerController::ResetCursorScale() {
    if (MemoryCursorFxHandler* fx = cursorFx.Get()) fx->ResetScaling();
}

void MemoryPlayerController::Update() {
    Transform& t = transform();
    // With speed 16 and a step of 0.02 s the share is 0.32; from 0.0625 s on it is 1 and the
    // cursor lands on the target.
    const Vec3 next = FollowTarget(t.LocalPosition(), {targetX, targetY}, engine().time().DeltaTime(), speed);
    // A target or rate set to something that is not a number moves nothing.
    if (math::IsFinite(next)) t.SetLocalPosition(next);
}

}  // namespace ruvo
