/*
 * Turns catches and misses into score and streaks: the running count lives in the set's
 * statistics, while streakRecorded_ tells whether that count has already been recorded.
 */
#include "games/smoothie/SmoothieStatsHandler.h"

namespace ruvo {

void SmoothieStatsHandler::FruitCollected() {
    SmoothieStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCollected();
    stats.AddScore(pointsPerCollectable);
    streakRecorded_ = false;
    const int streak = stats.ExtendStreak();
    if (streak >= 2) {
        RaiseSeriCountChanged(streak);
        if (streak % cheerSerieSize == 0) OnBigSerieAchieved.Raise();
    }
    StatsHandler::CollectableCollected(false);
}

void SmoothieStatsHandler::CollectableMissed() {
    SmoothieStats& stats = Stats();
    const int streak = stats.BreakStreak();
    // After six catches and the set's end, CloseSeries has recorded the 6, so a late miss must not
    // record it again.
    if (streak > 1 && !streakRecorded_) stats.SerieAchieved(streak);
    streakRecorded_ = false;
    SeriFinished(false);
}

void SmoothieStatsHandler::CloseSeries() {
    StatsHandler::CloseSeries();
    if (!HasStats() || streakRecorded_) return;
    if (const int streak = Stats().serieFruitsCollected(); streak > 1) Stats().SerieAchieved(streak);
    streakRecorded_ = true;
}

}  // namespace ruvo
