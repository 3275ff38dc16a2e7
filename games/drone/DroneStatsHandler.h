// DroneStatsHandler: the Drone's scoring — 50 points and a timed series per popped balloon; the
// spawned balloons are counted for the accuracy.
#pragma once

#include "games/drone/DroneStats.h"
#include "match/StatsHandler.h"

namespace ruvo {

class DroneStatsHandler : public StatsHandlerOf<DroneStats> {
public:
    static constexpr int pointsPerCollectable = 50;

    /// A balloon popped: counted, 50 points, a timed series collection. Throws NoStatistics
    /// before the match started, before anything changes.
    void BaloonCollected();
    /// A balloon spawned. Throws NoStatistics before the match started.
    void BaloonSpawned() { Stats().AddSpawned(); }
};

}  // namespace ruvo
