#include "games/surf/SurfStatsHandler.h"

namespace ruvo {

void SurfStatsHandler::CollectableCollected() {
    SurfStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCollected();
    stats.AddScore(pointsPerCollectable);
    StatsHandler::CollectableCollected(true);
}

void SurfStatsHandler::EnemyHit() {
    Stats();  // throws before the first set, before anything changes
    SeriFinished(false);
    // Read afresh: a handler of OnSeriTimeFinished may have reset the record.
    Stats().AddEnemyHit();
}

void SurfStatsHandler::CollectableReadyForCollection() { Stats().AddAbleToCollect(); }

}  // namespace ruvo
