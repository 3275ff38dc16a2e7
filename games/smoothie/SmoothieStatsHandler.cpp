#include "games/smoothie/SmoothieStatsHandler.h"

namespace ruvo {

void SmoothieStatsHandler::FruitCollected() {
    SmoothieStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCollected();
    stats.AddScore(pointsPerCollectable);
    const int streak = stats.ExtendStreak();
    if (streak >= 2) {
        RaiseSeriCountChanged(streak);
        if (streak % cheerSerieSize == 0) OnBigSerieAchieved.Raise();
    }
    StatsHandler::CollectableCollected(false);
}

void SmoothieStatsHandler::CollectableMissed() {
    SmoothieStats& stats = Stats();
    if (const int streak = stats.BreakStreak(); streak > 1) stats.SerieAchieved(streak);
    SeriFinished(false);
}

}  // namespace ruvo
