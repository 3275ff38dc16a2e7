#include "games/breakout/BreakoutStatsHandler.h"

namespace ruvo {

void BreakoutStatsHandler::BrickSmashed() {
    Stats().BrickSmashed(pointsPerCollectable);  // throws before the first set, before any change
    runRecorded_ = false;
    const int serie = Stats().serieBricksSmashed();
    if (serie >= 2) {
        OnSeriCountChanged.Raise(serie);
        if (serie % cheerSerieSize == 0) OnBigSerieAchieved.Raise();
    }
    // Bricks come as fast as the ball flies: no timed series, only the time and the score.
    StatsHandler::CollectableCollected(false);
}

void BreakoutStatsHandler::GoalReceived() {
    CloseBrickSerie(Stats());  // throws before the first set, before anything changes
    BreakoutStats& stats = FinishSerie();
    stats.GoalReceived();
    if (stats.serieGoalsReceived() >= failSerieSize) OnBallLostSerieAchieved.Raise();
}

void BreakoutStatsHandler::BallHitBoard() { SeriFinished(); }

void BreakoutStatsHandler::SeriFinished() {
    CloseBrickSerie(Stats());  // throws before the first set, before anything changes
    FinishSerie();
}

void BreakoutStatsHandler::CloseSeries() {
    StatsHandler::CloseSeries();
    if (!HasStats() || runRecorded_) return;
    RecordBrickSerie(Stats());
    runRecorded_ = true;
}

void BreakoutStatsHandler::RecordBrickSerie(BreakoutStats& stats) {
    if (stats.serieBricksSmashed() > 1) stats.SerieAchieved(stats.serieBricksSmashed());
}

void BreakoutStatsHandler::CloseBrickSerie(BreakoutStats& stats) {
    if (!runRecorded_) RecordBrickSerie(stats);
    stats.ResetSerie();
    runRecorded_ = false;
}

}  // namespace ruvo
