// ForceUtils: from raw forces to a normalised value in [-1, 1], the two ends of an axis of
// movement with 0 its middle.
#pragma once

#include <optional>

#include "platform/Json.h"
#include "host/records/PlatformForces.h"

namespace ruvo {

struct ForceUtils {
    /// Balance of two opposed channels: (a - b) / ((a + b) × k), clamped to [-1, 1]. With k = 1
    /// full deflection needs one channel to carry everything; k = 0.5 reaches it at 75 : 25,
    /// k = 0.3 at 65 : 35. Channels summing to 0 give 0 (centre).
    static float GetForcesVector(float a, float b, float rangeOfInterestSize);

    /// The left-right balance, `first` against `second` with k = 1: positive leans left.
    static float LeftRight(const PlatformForces& forces);
    /// The forward-backward balance, `up` against `down`, with the sensor's range of interest.
    static float ForwardBackward(const PlatformForces& forces, const OptionalText& platformSensorType);

    /// A single-channel force against the top of its range: 0 is the bottom of the axis (-1),
    /// `top` or more its top (+1). Empty when `top` is 0 or infinite: such a range gives no
    /// position, and the player keeps the target it had.
    static std::optional<float> SingleChannel(float force, float top);
};

}  // namespace ruvo
