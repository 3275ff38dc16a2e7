// DroneMatch: the Drone match — timed with points for the balloon patterns; in boss mode it has
// neither clock nor points, and only the pause screen's End ends it.
#pragma once

#include "games/drone/DroneGameConfig.h"
#include "games/drone/DroneSpawnPattern.h"
#include "games/drone/DroneStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class DroneMatch : public GameMatch {
public:
    DroneMatch() : GameMatch(std::make_shared<const DroneGameConfig>()) {}

    /// The running match's configuration (a default one before the first).
    const DroneGameConfig& Config() const { return static_cast<const DroneGameConfig&>(config()); }
    bool IsBossMode() const { return drone_pattern::IsBossMode(Config().spawnPattern); }

    bool HasDuration() const override { return !IsBossMode(); }
    bool HasPoints() const override { return !IsBossMode(); }
};

}  // namespace ruvo
