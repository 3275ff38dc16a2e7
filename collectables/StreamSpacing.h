// StreamSpacing: when the next item of a stream is due. Streams space their items by distance,
// not by time, so the gap holds whatever their speed: the next one comes once the last has moved
// more than `gap` away from where the next would start, measured on the axes the stream names
// (a stream that measures from an item's edge hands in that edge).
#pragma once

#include <cmath>
#include <optional>

#include "platform/Math.h"

namespace ruvo {

struct StreamSpacing {
    float gap = 0.0f;
    bool alongX = true;
    bool alongY = false;

    /// With no last item (none yet, or gone) the next is due at once.
    bool Due(std::optional<Vec2> last, Vec2 spawnAt) const {
        if (!last) return true;
        return (alongY && std::fabs(last->y - spawnAt.y) > gap) || (alongX && std::fabs(last->x - spawnAt.x) > gap);
    }
};

}  // namespace ruvo
