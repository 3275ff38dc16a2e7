// SinePath: the swing a stream of items follows across its spawn line, centre + amplitude ×
// sin(t × frequency), t in seconds of game time since start-up. Enemies that come in opposite
// the items take its mirror image.
#pragma once

#include <cmath>

namespace ruvo {

struct SinePath {
    float centre = 0.0f;
    /// Half the width of the swing.
    float amplitude = 0.0f;
    /// Radians per second.
    float frequency = 0.0f;

    /// The swing's offset from its centre at game time `t`, in single precision.
    float Offset(double t) const { return amplitude * std::sin(static_cast<float>(t) * frequency); }
    /// The path at game time `t`.
    float At(double t) const { return centre + Offset(t); }
    /// The mirror image of the path about its centre at game time `t`.
    float MirrorAt(double t) const { return centre - Offset(t); }
};

}  // namespace ruvo
