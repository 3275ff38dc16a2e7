#include "input/AxisMapping.h"

namespace ruvo {

float PlaceOnAxis(float v, float lo, float hi) { return lo + (math::Clamp(v, -1.0f, 1.0f) + 1.0f) * (hi - lo) / 2.0f; }

float HorizontalTarget(float v, float halfExtent) { return -math::Clamp(v, -1.0f, 1.0f) * halfExtent; }

float VerticalTarget(float v, float halfExtent) { return math::Clamp(v, -1.0f, 1.0f) * halfExtent; }

float FollowFraction(float deltaTime, float rate) { return math::Clamp(deltaTime * rate, 0.0f, 1.0f); }

Vec3 FollowTarget(Vec3 position, Vec2 target, float deltaTime, float rate) {
    const float f = FollowFraction(deltaTime, rate);
    position.x += (target.x - position.x) * f;
    position.y += (target.y - position.y) * f;
    return position;
}

}  // namespace ruvo
