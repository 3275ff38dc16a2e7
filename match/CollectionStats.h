// CollectionStats: the record of the games that count items (a stream of items, fruit, balls):
// the base record plus the enemies that hit the player and the items collected out of those the
// player could have collected. Each game keeps its own accuracy expression — they differ in
// float rounding and in whether they stop at 100 — and the JSON writes them all alike.
#pragma once

#include "match/GameStats.h"

namespace ruvo {

class CollectionStats : public GameStats {
public:
    int EnemiesHit() const { return enemiesHit_; }
    int collectablesCollected() const { return collectablesCollected_; }
    /// Items that passed the collection line (or were collected before it): the ones the player
    /// could have collected.
    int collectablesAbleToCollect() const { return collectablesAbleToCollect_; }
    /// The game's whole percentage of collectablesCollected over collectablesAbleToCollect.
    virtual int CollectAccuracyPercentage() const = 0;

    void AddEnemyHit();
    void AddCollected();
    void AddAbleToCollect();

protected:
    /// The base members, then "EnemiesHit", "collectablesCollected",
    /// "collectablesAbleToCollect", "CollectAccuracyPercentage"; a game adds its own after.
    void WriteMembers(JsonObjectWriter& json) const override;

private:
    int enemiesHit_ = 0;
    int collectablesCollected_ = 0;
    int collectablesAbleToCollect_ = 0;
};

/// collected / able × 100 in single precision (divided first), rounded half to even and capped
/// at 100; 0 while `able` is 0 or less. Every collected item counts as able first, so the share
/// stays within 100; the cap keeps a record counted out of that order from reporting more.
int CappedAccuracyPercentage(int collected, int able);

}  // namespace ruvo
