/*
 * Reduces raw forces to axis positions: two opposed channels by their ratio, so scaling both alike
 * changes nothing, a lone force against a top the caller supplies.
 */
#include "input/ForceUtils.h"

#include <cmath>

#include "host/records/Constants.h"
#include "input/RangeTransformer.h"
#include "platform/Math.h"

namespace ruvo {

float ForceUtils::GetForcesVector(float a, float b, float rangeOfInterestSize) {
    const float r = (a + b) * rangeOfInterestSize;
    if (r == 0.0f) return 0.0f;
    // With 60 against 40 and a size of 0.5, r is 50 and the result is 1.2 - 0.8 = 0.4.
    return math::Clamp(a / r - b / r, -1.0f, 1.0f);
}

float ForceUtils::LeftRight(const PlatformForces& forces) { return GetForcesVector(forces.first, forces.second, 1.0f); }

float ForceUtils::ForwardBackward(const PlatformForces& forces, const OptionalText& platformSensorType) {
    return GetForcesVector(forces.up, forces.down, PlatformSensorType::GetRangeOfInterestSizePerSensor(platformSensorType));
}

std::optional<float> ForceUtils::SingleChannel(float force, float top) {
    if (top == 0.0f || !std::isfinite(top)) return std::nullopt;
    return RangeTransformer::TransformRange(force, 0.0f, top, -1.0f, 1.0f);
}

}  // namespace ruvo
