/*
 * Keeps two running counts, spawned and popped balloons, and derives the popped share from them
 * whenever it is read or written, so no stored percentage can go stale.
 */
#include "games/drone/DroneStats.h"

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

int DroneStats::CollectAccuracyPercentage() const {
    if (baloonsSpawned_ <= 0) return 0;
    const float share = static_cast<float>(baloonsCollected_) * 100.0f / static_cast<float>(baloonsSpawned_);
    // 1 of 8 gives 12.5 and so 12, while 3 of 8 gives 37.5 and so 38.
    return RoundHalfEvenToInt(share);
}

void DroneStats::AddCollected() { baloonsCollected_ = SaturatingAdd(baloonsCollected_, 1); }
void DroneStats::AddSpawned() { baloonsSpawned_ = SaturatingAdd(baloonsSpawned_, 1); }

void DroneStats::WriteMembers(JsonObjectWriter& json) const {
    GameStats::WriteMembers(json);
    json.Member("baloonsCollected", baloonsCollected_);
    json.Member("baloonsSpawned", baloonsSpawned_);
    json.Member("CollectAccuracyPercentage", CollectAccuracyPercentage());
}

}  // namespace ruvo
