// DroneStats: one Drone match's statistics — the base record plus the balloons spawned and
// popped, and the share popped.
#pragma once

#include "match/GameStats.h"

namespace ruvo {

class DroneStats : public GameStats {
public:
    int baloonsCollected() const { return baloonsCollected_; }
    int baloonsSpawned() const { return baloonsSpawned_; }
    /// baloonsCollected × 100 / baloonsSpawned in single precision, rounded half to even, not
    /// capped; 0 while none was spawned.
    int CollectAccuracyPercentage() const;

    void AddCollected();
    void AddSpawned();

protected:
    /// The base members, then "baloonsCollected", "baloonsSpawned", "CollectAccuracyPercentage".
    void WriteMembers(JsonObjectWriter& json) const override;

private:
    int baloonsCollected_ = 0;
    int baloonsSpawned_ = 0;
};

}  // namespace ruvo
