// JungleStatsHandler: Jungle's scoring — 25 points a fruit with a timed series; an enemy hit
// ends the running series and takes 25 points, never below 0.
#pragma once

#include "games/jungle/JungleStats.h"
#include "match/StatsHandler.h"

namespace ruvo {

class JungleStatsHandler : public StatsHandlerOf<JungleStats> {
public:
    static constexpr int pointsPerCollectable = 25;
    static constexpr int pointsLostPerHit = 25;

    /// A fruit was touched: counted, 25 points, and a timed series collection. Throws
    /// NoStatistics before the match started, before anything changes.
    void FruitCollected();
    /// An enemy touched Ruvo: the running series is recorded and ends, the hit is counted and
    /// 25 points go, the score stopping at 0.
    void PlayerHit();
    /// A fruit reached the collection depth: one more Ruvo could have caught.
    void CollectableReadyForCollection();
};

}  // namespace ruvo
