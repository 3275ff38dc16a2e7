#include "input/RangeTransformer.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace ruvo {

namespace {

// The same remap with every step in double, which holds any difference or product of two floats,
// kept within the new range so that it fits a float again.
float RemapInDouble(float clamped, float originalMin, float originalMax, float newMin, float newMax) {
    const auto wide = [](float v) { return static_cast<double>(v); };
    const double share = (wide(clamped) - wide(originalMin)) / (wide(originalMax) - wide(originalMin));
    const double mapped = (wide(newMax) - wide(newMin)) * share + wide(newMin);
    if (std::isnan(mapped)) return newMin;  // only with infinite ends: no position to map
    return static_cast<float>(std::clamp(mapped, wide(std::min(newMin, newMax)), wide(std::max(newMin, newMax))));
}

}  // namespace

float RangeTransformer::TransformRange(float value, float originalMin, float originalMax, float newMin,
                                       float newMax) {
    const float width = originalMax - originalMin;
    if (width == 0.0f) return newMin;
    const float clamped = math::Clamp(value, originalMin, originalMax);
    const float mapped = (newMax - newMin) * (clamped - originalMin) / width + newMin;
    // Ends near the float range's limits (a force of 3e38 against a top of 3e38) overflow a step;
    // the games' own values never do, and keep their single-precision results.
    if (std::isfinite(width) && std::isfinite(mapped)) return mapped;
    return RemapInDouble(clamped, originalMin, originalMax, newMin, newMax);
}

}  // namespace ruvo
