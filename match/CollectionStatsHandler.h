// CollectionStatsHandlerOf: the scoring of the games that stream items and enemies at the
// player — a fixed reward per collected item with a timed series, and an enemy hit that breaks
// the running series without taking points.
#pragma once

#include <type_traits>

#include "match/CollectionStats.h"
#include "match/StatsHandler.h"

namespace ruvo {

template <class TStats>
class CollectionStatsHandlerOf : public StatsHandlerOf<TStats> {
    static_assert(std::is_base_of_v<CollectionStats, TStats>);

public:
    static constexpr int pointsPerCollectable = 25;

    /// An item was collected: counted, 25 points, and a timed series collection. Throws
    /// NoStatistics before the match started, before anything changes.
    void CollectableCollected() {
        TStats& stats = this->Stats();
        stats.AddCollected();
        stats.AddScore(pointsPerCollectable);
        StatsHandler::CollectableCollected(true);
    }
    /// An enemy hit the player: the running series is recorded and ends (OnSeriTimeFinished),
    /// then the hit is counted.
    void EnemyHit() { this->FinishSerie().AddEnemyHit(); }
    /// An item crossed the collection line: one more the player could have collected.
    void CollectableReadyForCollection() { this->Stats().AddAbleToCollect(); }
};

}  // namespace ruvo
