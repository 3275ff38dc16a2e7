#include "games/surf/SurfStatsHandler.h"

namespace ruvo {

void SurfStatsHandler::CollectableCollected() {
    SurfStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCollected();
    stats.AddScore(pointsPerCollectable);
    StatsHandler::CollectableCollected(true);
}

void SurfStatsHandler::EnemyHit() { FinishSerie().AddEnemyHit(); }

void SurfStatsHandler::CollectableReadyForCollection() { Stats().AddAbleToCollect(); }

}  // namespace ruvo
