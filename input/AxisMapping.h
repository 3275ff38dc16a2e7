// Axis mapping: where a normalised value in [-1, 1] puts the player on an axis of the arena,
// and how a player glides towards its target and leans into the way.
#pragma once

#include <optional>

#include "platform/Json.h"
#include "host/records/PlatformForces.h"
#include "input/Arena.h"
#include "platform/Math.h"

namespace ruvo {

/// `v` (clamped to [-1, 1]) on the axis from `lo` to `hi`: lo + (v + 1) × (hi - lo) / 2.
float PlaceOnAxis(float v, float lo, float hi);
/// The mirrored horizontal axis: -v × halfExtent, so more force on the left channel moves left.
float HorizontalTarget(float v, float halfExtent);
/// The vertical axis, not mirrored: v × halfExtent, so more force moves up.
float VerticalTarget(float v, float halfExtent);

/// Where a cursor steered on both axes goes in `arena`: the side balance across its width, the
/// up/down balance (read for `sensor`) across its height; nothing when forces or arena are not
/// numbers (the cursor then keeps its last place).
std::optional<Vec2> CursorTarget(const PlatformForces& forces, const Arena& arena, const OptionalText& sensor);

/// The share of the remaining way a follower covers this frame: clamp(deltaTime × rate, 0, 1);
/// 0 while the game is frozen.
float FollowFraction(float deltaTime, float rate);
/// `position` with x and y moved towards `target` by FollowFraction; z unchanged.
Vec3 FollowTarget(Vec3 position, Vec2 target, float deltaTime, float rate);
/// The local angles (degrees, each in (-180, 180]) of a rider leaning into `wayToGo`: `current`
/// turned by the share `deltaTime` towards the rotation that keeps its forward and points its
/// up along the way, the roll then held within ±|wayToGo.x| × `rollPerUnit`. With no way left
/// the rotation is upright, so a rider at rest straightens up (never NaN).
Vec3 LeanAngles(Quat current, Vec2 wayToGo, float deltaTime, float rollPerUnit);

}  // namespace ruvo
