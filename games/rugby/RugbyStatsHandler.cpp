/*
 * Turns catches, losses and touches into points, counters and series changes on the current
 * match's statistics.
 */
#include "games/rugby/RugbyStatsHandler.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

void RugbyStatsHandler::BallCaught(float factor) {
    RugbyStats& stats = Stats();  // throws before the first set, before anything changes
    // A factor of 0.5 gives 12.5, so 12 points. Clamp lets a NaN through, and the finite test
    // below then skips the points but not the catch.
    const float points = std::floor(static_cast<float>(pointsPerCollectable) * std::clamp(factor, 0.0f, 1.0f));
    stats.AddBallCaught();
    if (std::isfinite(points)) stats.AddScore(static_cast<int>(points));
    StatsHandler::CollectableCollected(true);
}

void RugbyStatsHandler::BallLost() { FinishSerie().AddBallLost(); }

void RugbyStatsHandler::PlayerHit() {
    RugbyStats& stats = FinishSerie();
    stats.AddEnemyHit();
    stats.RemoveScore(pointsLostPerHit);
    ScoreChanged();
}

void RugbyStatsHandler::BallReadyForCollection() { Stats().AddBallAbleToCollect(); }

}  // namespace ruvo
