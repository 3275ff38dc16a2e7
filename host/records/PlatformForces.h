// PlatformForces: one sample of the two force platforms, in the host's force unit. Only ratios
// matter, so the unit is free; all four at 0 is a valid sample that centres the player.
#pragma once

#include "platform/Json.h"

namespace ruvo {

struct PlatformForces {
    float first = 0.0f;   // left-hand channel
    float second = 0.0f;  // right-hand channel
    float up = 0.0f;      // forward (upper) channel
    float down = 0.0f;    // backward (lower) channel

    void Read(const JsonObjectReader& json) {
        json.Read("first", first);
        json.Read("second", second);
        json.Read("up", up);
        json.Read("down", down);
    }
};

}  // namespace ruvo
