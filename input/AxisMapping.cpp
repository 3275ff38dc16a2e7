/*
 * Turns force samples into a target inside the arena and moves a player towards it frame by frame.
 * The functions keep no state: callers hold the position and the target and pass them in each
 * time. The follow fraction is clamped, so a long frame lands on the target instead of
 * overshooting it.
 */
#include "input/AxisMapping.h"

#include <cmath>

#include "input/ForceUtils.h"

namespace ruvo {

float PlaceOnAxis(float v, float lo, float hi) { return lo + (math::Clamp(v, -1.0f, 1.0f) + 1.0f) * (hi - lo) / 2.0f; }

float HorizontalTarget(float v, float halfExtent) { return -math::Clamp(v, -1.0f, 1.0f) * halfExtent; }

float VerticalTarget(float v, float halfExtent) { return math::Clamp(v, -1.0f, 1.0f) * halfExtent; }

std::optional<Vec2> CursorTarget(const PlatformForces& forces, const Arena& arena, const OptionalText& sensor) {
    const float x = HorizontalTarget(ForceUtils::LeftRight(forces), arena.Width() / 2.0f);
    const float y = VerticalTarget(ForceUtils::ForwardBackward(forces, sensor), arena.Height() / 2.0f);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return Vec2(x, y);
}

float FollowFraction(float deltaTime, float rate) { return math::Clamp(deltaTime * rate, 0.0f, 1.0f); }

Vec3 FollowTarget(Vec3 position, Vec2 target, float deltaTime, float rate) {
    const float f = FollowFraction(deltaTime, rate);
    position.x += (target.x - position.x) * f;
    position.y += (target.y - position.y) * f;
    return position;
}

Vec3 LeanAngles(Quat current, Vec2 wayToGo, float deltaTime, float rollPerUnit) {
    const Quat lean = math::LookRotation(math::Rotate(current, {0.0f, 0.0f, 1.0f}), {wayToGo.x, wayToGo.y, 0.0f});
    const Vec3 euler = math::EulerAngles(math::Slerp(current, lean, deltaTime));
    // Two units to go at 10 degrees per unit allow ±20°. The roll is normalised before this clamp,
    // so 350° counts as -10° instead of jumping to +20°.
    const float maxRoll = std::fabs(wayToGo.x) * rollPerUnit;
    return {math::NormalizeAngle180(euler.x), math::NormalizeAngle180(euler.y),
            math::Clamp(math::NormalizeAngle180(euler.z), -maxRoll, maxRoll)};
}

}  // namespace ruvo
