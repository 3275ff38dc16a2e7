/*
 * Counts smashed bricks and lost balls, both as totals that only grow and as series that can
 * restart.
 */
#include "games/breakout/BreakoutStats.h"

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

void BreakoutStats::BrickSmashed(int scorePointsToAdd) {
    bricksSmashed_ = SaturatingAdd(bricksSmashed_, 1);
    serieBricksSmashed_ = SaturatingAdd(serieBricksSmashed_, 1);
    // Loss, loss, smash, loss therefore gives a run of 1, not 3.
    serieGoalsReceived_ = 0;
    AddScore(scorePointsToAdd);
}

// Leaves the brick series alone: BreakoutStatsHandler::GoalReceived credits and resets it before
// calling this.
void BreakoutStats::GoalReceived() {
    goalsReceived_ = SaturatingAdd(goalsReceived_, 1);
    serieGoalsReceived_ = SaturatingAdd(serieGoalsReceived_, 1);
}

void BreakoutStats::WriteMembers(JsonObjectWriter& json) const {
    GameStats::WriteMembers(json);
    json.Member("GoalsReceived", goalsReceived_)
        .Member("bricksSmashed", bricksSmashed_)
        .Member("serieBricksSmashed", serieBricksSmashed_)
        .Member("serieGoalsReceived", serieGoalsReceived_);
}

}  // namespace ruvo
