// MemoryStatsHandler: Memory's scoring — a fixed reward and a timed series per pair found; a
// wrong pair breaks the running series and costs a few points (never below 0).
#pragma once

#include "games/memory/MemoryStats.h"
#include "match/StatsHandler.h"

namespace ruvo {

class MemoryStatsHandler : public StatsHandlerOf<MemoryStats> {
public:
    static constexpr int pointsPerCardsMatch = 100;
    static constexpr int pointsLostPerCardsMatchFail = 5;

    /// A pair was found: counted, 100 points, and a timed series collection (which raises the
    /// score change). Throws NoStatistics before the match started, before anything changes.
    void CardsMatchAchieved();
    /// A wrong pair: the running series is recorded and ends (OnSeriTimeFinished), then the
    /// score loses 5 (stopping at 0) and OnScorePointsChanged is raised. Throws NoStatistics
    /// before the match started, before anything changes.
    void CardsMatchFailed();
};

}  // namespace ruvo
