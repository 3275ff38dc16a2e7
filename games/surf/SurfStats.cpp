#include "games/surf/SurfStats.h"

#include <algorithm>

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

int SurfStats::CollectAccuracyPercentage() const {
    if (collectablesAbleToCollect_ <= 0) return 0;
    const float share =
        static_cast<float>(collectablesCollected_) / static_cast<float>(collectablesAbleToCollect_) * 100.0f;
    // Every caught item counts as ready first, so the share stays within 100; the cap keeps a
    // record counted out of that order from reporting more.
    return std::min(RoundHalfEvenToInt(share), 100);
}

void SurfStats::AddEnemyHit() { enemiesHit_ = SaturatingAdd(enemiesHit_, 1); }

void SurfStats::AddCollected() { collectablesCollected_ = SaturatingAdd(collectablesCollected_, 1); }

void SurfStats::AddAbleToCollect() { collectablesAbleToCollect_ = SaturatingAdd(collectablesAbleToCollect_, 1); }

void SurfStats::WriteMembers(JsonObjectWriter& json) const {
    GameStats::WriteMembers(json);
    json.Member("EnemiesHit", enemiesHit_)
        .Member("collectablesCollected", collectablesCollected_)
        .Member("collectablesAbleToCollect", collectablesAbleToCollect_)
        .Member("CollectAccuracyPercentage", CollectAccuracyPercentage());
}

}  // namespace ruvo
