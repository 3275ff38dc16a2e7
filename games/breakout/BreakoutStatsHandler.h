// BreakoutStatsHandler: Breakout's scoring — 25 points a brick, a series counted from the ball's
// last touch of the board (shown from two bricks on, cheered at every even length), and a run
// of lost balls that is booed from the second on.
#pragma once

#include "games/breakout/BreakoutStats.h"
#include "match/StatsHandler.h"

namespace ruvo {

class BreakoutStatsHandler : public StatsHandlerOf<BreakoutStats> {
public:
    static constexpr int pointsPerCollectable = 25;
    /// A series of a multiple of this length raises OnBigSerieAchieved.
    static constexpr int cheerSerieSize = 2;
    /// This many balls lost in a row raise OnBallLostSerieAchieved.
    static constexpr int failSerieSize = 2;

    /// A series reached a multiple of cheerSerieSize bricks.
    Event<> OnBigSerieAchieved;
    /// failSerieSize or more balls were lost in a row.
    Event<> OnBallLostSerieAchieved;

    /// A brick was smashed: 25 points, the series shown from 2 on (OnSeriCountChanged), cheered
    /// at every even length, then the untimed base collection (OnScorePointsChanged). Throws
    /// NoStatistics before the match started, before anything changes.
    void BrickSmashed();
    /// A ball was lost: the series ends, the loss is counted, and a run of two or more is booed.
    void GoalReceived();
    /// The ball touched the board: the series ends.
    void BallHitBoard();
    /// Records a series of two or more bricks, starts it again from 0 and raises
    /// OnSeriTimeFinished (the HUD hides the series).
    void SeriFinished();
    /// Also records a run of two or more bricks still going when the match ends (the last
    /// bricks of a wall usually are one), once and without an event; serieBricksSmashed keeps
    /// its count for the match's report.
    void CloseSeries() override;

private:
    // A run of two or more bricks goes into the record.
    static void RecordBrickSerie(BreakoutStats& stats);
    // The run goes into the record, unless the match end put it there already, and starts again
    // from 0.
    void CloseBrickSerie(BreakoutStats& stats);

    bool runRecorded_ = false;  // the run still going is in the record (the match ended)
};

}  // namespace ruvo
