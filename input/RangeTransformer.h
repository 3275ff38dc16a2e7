// RangeTransformer: the clamped linear remap behind every difficulty-dependent quantity and the
// single-channel force scaling.
#pragma once

namespace ruvo {

struct RangeTransformer {
    /// Clamps `value` to [originalMin, originalMax], then maps that range onto [newMin, newMax]
    /// linearly, in single precision. Where a step of that overflows (ends near ±3.4e38), the
    /// remap is done in double instead, so the result always lies in the new range. A source
    /// range of zero width has no position to map: the result is `newMin`, never a division by
    /// zero. (A reversed source range clamps a value below originalMin to it and any other value
    /// to originalMax.)
    static float TransformRange(float value, float originalMin, float originalMax, float newMin, float newMax);
};

}  // namespace ruvo
