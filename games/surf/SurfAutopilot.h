// The Surf autopilot: a skilled surfer at the platforms. Before a frame where its call could go, it
// reads the sea — the surfer and his trigger, the items and the enemies falling towards him — plans
// where he should glide to, and leans so that he goes there, through the module's own mapping in
// reverse (targetX = -v × (0.9 × W / 2), v the left-right balance).
//
// The plan looks ahead along the surfer's glide (towards his target by the follow rate, after
// the delay a throttled call may take): he goes under the lowest item he can still catch before
// it passes his trigger's bottom, standing off its centre towards the item after it as far as
// still catches it; a place an enemy would land on him on the way to, or while there, is given
// up for the nearest place that keeps him clear. Enemies meet his trigger as he leans on the
// way: turned by as much as the lean allows for the way still to go, it reaches lower and wider
// than upright.
#pragma once

#include <memory>
#include <span>

#include "autopilot/Autopilot.h"

namespace ruvo {

/// Something falling past the surfer, in the frame he moves in (his parent's, the arena's).
struct SurfFaller {
    float x = 0.0f;
    float y = 0.0f;
    /// Of its trigger.
    float radius = 0.0f;
    /// Units per second, downwards.
    float fall = 0.0f;
};

/// The surfer as the plan sees him, in the same frame.
struct SurfRider {
    float x = 0.0f;
    /// Where he glides to now.
    float target = 0.0f;
    /// His follow rate, per second.
    float rate = 0.0f;
    /// His trigger: its centre's x off his own, its half width, its bottom and top.
    float triggerOffsetX = 0.0f;
    float halfWidth = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    /// The height he leans about (his own y): the trigger above is his upright one.
    float pivotY = 0.0f;
};

/// Where the surfer should glide to, within [-extent, extent]: see the file's head. Fallers
/// that are not numbers, or rise, are left out; so is everything when the rider is not a number
/// (he keeps his target, or 0). A width that is not a positive finite number gives 0.
float PlanSurfX(const SurfRider& rider, std::span<const SurfFaller> items, std::span<const SurfFaller> enemies,
                float extent);

/// The Surf autopilot: reads the surfer (the SurfPlayerController), his BoxCollider2D and the
/// arena, the SurfCollectable items not yet caught and the SurfEnemy enemies that can still
/// hit him, as the spawner keeps them in play, each by its CircleCollider2D, and sends setPlatformForces (BalanceForces) for
/// PlanSurfX's place while the surfer takes input.
std::unique_ptr<Autopilot> MakeSurfAutopilot();

}  // namespace ruvo
