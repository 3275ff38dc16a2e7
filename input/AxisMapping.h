// Axis mapping: where a normalised value in [-1, 1] puts the player on an axis of the arena,
// and how a player glides towards its target.
#pragma once

#include "platform/Math.h"

namespace ruvo {

/// `v` (clamped to [-1, 1]) on the axis from `lo` to `hi`: lo + (v + 1) × (hi - lo) / 2.
float PlaceOnAxis(float v, float lo, float hi);
/// The mirrored horizontal axis: -v × halfExtent, so more force on the left channel moves left.
float HorizontalTarget(float v, float halfExtent);
/// The vertical axis, not mirrored: v × halfExtent, so more force moves up.
float VerticalTarget(float v, float halfExtent);

/// The share of the remaining way a follower covers this frame: clamp(deltaTime × rate, 0, 1);
/// 0 while the game is frozen.
float FollowFraction(float deltaTime, float rate);
/// `position` with x and y moved towards `target` by FollowFraction; z unchanged.
Vec3 FollowTarget(Vec3 position, Vec2 target, float deltaTime, float rate);

}  // namespace ruvo
