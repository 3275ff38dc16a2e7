/*
 * Applies Jungle's fruit and enemy events to the current set's statistics.
 */
#include "games/jungle/JungleStatsHandler.h"

namespace ruvo {

void JungleStatsHandler::FruitCollected() {
    JungleStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCollected();
    stats.AddScore(pointsPerCollectable);
    StatsHandler::CollectableCollected(true);
}

void JungleStatsHandler::PlayerHit() {
    JungleStats& stats = FinishSerie();
    stats.AddEnemyHit();
    stats.RemoveScore(pointsLostPerHit);
    ScoreChanged();
}

// Raises the divisor of CollectAccuracyPercentage; like FruitCollected, throws before the first
// set.
void JungleStatsHandler::CollectableReadyForCollection() { Stats().AddAbleToCollect(); }

}  // namespace ruvo
