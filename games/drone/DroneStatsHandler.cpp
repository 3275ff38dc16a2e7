#include "games/drone/DroneStatsHandler.h"

namespace ruvo {

void DroneStatsHandler::BaloonCollected() {
    DroneStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCollected();
    stats.AddScore(pointsPerCollectable);
    StatsHandler::CollectableCollected(true);
}

}  // namespace ruvo
