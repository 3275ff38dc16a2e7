/*
 * Keeps saturating counts of enemy hits and items, offers a capped percentage helper, and appends
 * the counts and the game's own percentage to the base record's JSON.
 */
#include "match/CollectionStats.h"

#include <algorithm>

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

void CollectionStats::AddEnemyHit() { enemiesHit_ = SaturatingAdd(enemiesHit_, 1); }

void CollectionStats::AddCollected() { collectablesCollected_ = SaturatingAdd(collectablesCollected_, 1); }

void CollectionStats::AddAbleToCollect() {
    collectablesAbleToCollect_ = SaturatingAdd(collectablesAbleToCollect_, 1);
}

int CappedAccuracyPercentage(int collected, int able) {
    if (able <= 0) return 0;
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    const float share = static_cast<float>(collected) / static_cast<float>(able) * 100.0f;
    return std::min(RoundHalfEvenToInt(share), 100);
}

void CollectionStats::WriteMembers(JsonObjectWriter& json) const {
    GameStats::WriteMembers(json);
    json.Member("EnemiesHit", enemiesHit_)
        .Member("collectablesCollected", collectablesCollected_)
        .Member("collectablesAbleToCollect", collectablesAbleToCollect_)
        .Member("CollectAccuracyPercentage", CollectAccuracyPercentage());
}

}  // namespace ruvo
