// SurfStats: one Surf set's statistics — the base record plus the enemies that hit the surfer
// and the items caught out of those that reached the collection line.
#pragma once

#include "match/GameStats.h"

namespace ruvo {

class SurfStats : public GameStats {
public:
    int EnemiesHit() const { return enemiesHit_; }
    int collectablesCollected() const { return collectablesCollected_; }
    /// Items that crossed the collection line (or were caught above it): the ones the player
    /// could have caught.
    int collectablesAbleToCollect() const { return collectablesAbleToCollect_; }
    /// collectablesCollected / collectablesAbleToCollect × 100 in single precision, rounded
    /// half to even, at most 100; 0 while no item could be caught.
    int CollectAccuracyPercentage() const;

    void AddEnemyHit();
    void AddCollected();
    void AddAbleToCollect();

protected:
    /// The base members, then "EnemiesHit", "collectablesCollected",
    /// "collectablesAbleToCollect", "CollectAccuracyPercentage".
    void WriteMembers(JsonObjectWriter& json) const override;

private:
    int enemiesHit_ = 0;
    int collectablesCollected_ = 0;
    int collectablesAbleToCollect_ = 0;
};

}  // namespace ruvo
