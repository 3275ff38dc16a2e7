// The host's setPlatformForces call as a player makes it: the weight on the two force platforms
// for a place he wants to be at, through the module's mappings in reverse, and the call's text.
#pragma once

#include <string>
#include <string_view>

#include "host/records/PlatformForces.h"
#include "platform/Math.h"

namespace ruvo {

/// The host's call that carries the weight on the platforms.
inline constexpr std::string_view kSetPlatformForces = "setPlatformForces";

/// The weight on each axis of the platforms: first + second, and up + down.
inline constexpr float kAxisWeight = 400.0f;

/// The forces of kAxisWeight an axis whose left-right balance (ForceUtils::LeftRight) is
/// `leftRight`, clamped to [-1, 1] (not a number: 0), with forward and backward even: the
/// inverse of the module's mapping, for a host that knows where it wants the player.
PlatformForces BalanceForces(float leftRight);
/// The forces that put a cursor's target at `place` of an arena `arena` wide and high (its
/// centre the origin), the up/down axis having the range of interest `rangeOfInterest` (0.5
/// plates, 0.3 prisms): each axis weighs kAxisWeight; the inverse of the module's two-axis
/// mapping (targetX = -c1 × W/2, targetY = c2 × H/2). A place beyond the arena goes to its edge;
/// one that is not a number, an arena that is not positive and finite, or a range of interest
/// that is not, gives even forces (the centre).
PlatformForces CursorForces(Vec2 place, Vec2 arena, float rangeOfInterest);
/// setPlatformForces' argument, each channel in whole units: {"first":340,"second":60,"up":200,"down":200}.
std::string PlatformForcesText(const PlatformForces& forces);

}  // namespace ruvo
