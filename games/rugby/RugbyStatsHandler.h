// RugbyStatsHandler: Rugby's scoring — up to 25 points a catch, by how soon the ball was
// caught, with a series of catches each within 10 s of the last; a lost ball or an opponent's
// touch ends the series, and a touch costs 25 points.
#pragma once

#include "games/rugby/RugbyStats.h"
#include "match/StatsHandler.h"

namespace ruvo {

class RugbyStatsHandler : public StatsHandlerOf<RugbyStats> {
public:
    static constexpr int pointsPerCollectable = 25;
    static constexpr int pointsLostPerHit = 25;
    static constexpr float kCollectionSeriTimeSeconds = 10.0f;

    RugbyStatsHandler() { SetCollectionSeriTimeSeconds(kCollectionSeriTimeSeconds); }

    /// A ball was caught with `factor` (0..1): counted, floor(25 × factor) points (a factor that
    /// is not a number scores none), and a timed series collection. Throws NoStatistics before
    /// the match started, before anything changes.
    void BallCaught(float factor);
    /// A ball was lost: the series ends, the loss is counted; the score stays.
    void BallLost();
    /// An opponent touched Ruvo: the series ends, the touch is counted, 25 points go (the score
    /// stops at 0).
    void PlayerHit();
    /// A ball became catchable.
    void BallReadyForCollection();
};

}  // namespace ruvo
