/*
 * Counts the balls and touches of one match and writes them as JSON after the base members. The
 * accuracy is worked out from two counters on request, so it cannot go stale.
 */
#include "games/rugby/RugbyStats.h"

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

int RugbyStats::CollectAccuracyPercentage() const {
    // Also keeps the division below from dividing by zero.
    if (ballsAbleToCollect_ <= 0) return 0;
    // 5 of 8 balls give 62.5, which rounds to the even 62; 7 of 8 give 87.5 and round to 88.
    return RoundHalfEvenToInt(static_cast<float>(ballsCaught_) / static_cast<float>(ballsAbleToCollect_) * 100.0f);
}

void RugbyStats::AddBallLost() { ballsLost_ = SaturatingAdd(ballsLost_, 1); }

void RugbyStats::AddBallCaught() { ballsCaught_ = SaturatingAdd(ballsCaught_, 1); }

void RugbyStats::AddBallAbleToCollect() { ballsAbleToCollect_ = SaturatingAdd(ballsAbleToCollect_, 1); }

void RugbyStats::AddEnemyHit() { enemiesHit_ = SaturatingAdd(enemiesHit_, 1); }

void RugbyStats::WriteMembers(JsonObjectWriter& json) const {
    GameStats::WriteMembers(json);
    json.Member("BallsLost", ballsLost_)
        .Member("ballsCaught", ballsCaught_)
        .Member("ballsAbleToCollect", ballsAbleToCollect_)
        .Member("enemiesHit", enemiesHit_)
        .Member("CollectAccuracyPercentage", CollectAccuracyPercentage());
}

}  // namespace ruvo
