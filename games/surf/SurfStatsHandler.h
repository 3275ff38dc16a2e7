// SurfStatsHandler: Surf's scoring — a fixed reward per caught item with a timed series, and
// an enemy hit that breaks the running series without taking points.
#pragma once

#include "games/surf/SurfStats.h"
#include "match/StatsHandler.h"

namespace ruvo {

class SurfStatsHandler : public StatsHandlerOf<SurfStats> {
public:
    static constexpr int pointsPerCollectable = 25;

    /// An item was caught: counted, 25 points, and a timed series collection. Throws
    /// NoStatistics before the match started, before anything changes.
    void CollectableCollected();
    /// An enemy hit the surfer: the running series is recorded and ends (OnSeriTimeFinished),
    /// and the hit is counted.
    void EnemyHit();
    /// An item crossed the collection line: one more the player could have caught.
    void CollectableReadyForCollection();
};

}  // namespace ruvo
