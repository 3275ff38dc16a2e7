// RugbyStats: one Rugby match's statistics — the base record plus the balls lost, caught and
// catchable, the opponents' touches and the catching accuracy.
#pragma once

#include "match/GameStats.h"

namespace ruvo {

class RugbyStats : public GameStats {
public:
    /// Balls that landed and were not caught in time.
    int BallsLost() const { return ballsLost_; }
    int ballsCaught() const { return ballsCaught_; }
    /// Balls that became catchable.
    int ballsAbleToCollect() const { return ballsAbleToCollect_; }
    /// Touches by opponents.
    int enemiesHit() const { return enemiesHit_; }
    /// ballsCaught / ballsAbleToCollect × 100 in single precision, rounded half to even; 0 while
    /// no ball could be caught.
    int CollectAccuracyPercentage() const;

    void AddBallLost();
    void AddBallCaught();
    void AddBallAbleToCollect();
    void AddEnemyHit();

protected:
    /// The base members, then "BallsLost", "ballsCaught", "ballsAbleToCollect", "enemiesHit",
    /// "CollectAccuracyPercentage".
    void WriteMembers(JsonObjectWriter& json) const override;

private:
    int ballsLost_ = 0;
    int ballsCaught_ = 0;
    int ballsAbleToCollect_ = 0;
    int enemiesHit_ = 0;
};

}  // namespace ruvo
