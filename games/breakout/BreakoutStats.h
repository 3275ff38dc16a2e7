// BreakoutStats: one Breakout set's statistics — the base record plus the balls lost and the
// bricks smashed, overall and in the running series.
#pragma once

#include "match/GameStats.h"

namespace ruvo {

class BreakoutStats : public GameStats {
public:
    /// Balls lost in the set.
    int GoalsReceived() const { return goalsReceived_; }
    int bricksSmashed() const { return bricksSmashed_; }
    /// Bricks smashed since the ball last touched the board or was lost.
    int serieBricksSmashed() const { return serieBricksSmashed_; }
    /// Balls lost in a row, without a brick smashed in between.
    int serieGoalsReceived() const { return serieGoalsReceived_; }

    /// One more brick, in the set and in the series; the run of lost balls ends; the points
    /// are added to the score.
    void BrickSmashed(int scorePointsToAdd);
    /// One more ball lost, in the set and in a row.
    void GoalReceived();
    /// The series of bricks starts again from 0.
    void ResetSerie() { serieBricksSmashed_ = 0; }

protected:
    /// The base members, then "GoalsReceived", "bricksSmashed", "serieBricksSmashed",
    /// "serieGoalsReceived".
    void WriteMembers(JsonObjectWriter& json) const override;

private:
    int goalsReceived_ = 0;
    int bricksSmashed_ = 0;
    int serieBricksSmashed_ = 0;
    int serieGoalsReceived_ = 0;
};

}  // namespace ruvo
