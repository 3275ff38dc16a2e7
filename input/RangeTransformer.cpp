/*
 * One linear remap that clamps before it scales, so no input is extrapolated past the new range.
 */
#include "input/RangeTransformer.h"

#include "platform/Math.h"

namespace ruvo {

float RangeTransformer::TransformRange(float value, float originalMin, float originalMax, float newMin,
                                       float newMax) {
    const float width = originalMax - originalMin;
    if (width == 0.0f) return newMin;
    const float clamped = math::Clamp(value, originalMin, originalMax);
    // 30 in [0, 40] mapped onto [-1, 1] gives 2 × 30 / 40 - 1 = 0.5.
    return (newMax - newMin) * (clamped - originalMin) / width + newMin;
}

}  // namespace ruvo
