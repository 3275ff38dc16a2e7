/*
 * Derives the catch percentage from the shared counts and keeps the running streak, which is also
 * written to the report.
 */
#include "games/smoothie/SmoothieStats.h"

#include <algorithm>
#include <utility>

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

int SmoothieStats::CollectAccuracyPercentage() const {
    if (collectablesAbleToCollect() <= 0) return 0;
    const float share =
        static_cast<float>(collectablesCollected()) * 100.0f / static_cast<float>(collectablesAbleToCollect());
    // 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38; the cap holds if catches
    // outnumber chances.
    return std::min(RoundHalfEvenToInt(share), 100);
}

int SmoothieStats::ExtendStreak() { return serieFruitsCollected_ = SaturatingAdd(serieFruitsCollected_, 1); }

int SmoothieStats::BreakStreak() { return std::exchange(serieFruitsCollected_, 0); }

void SmoothieStats::WriteMembers(JsonObjectWriter& json) const {
    CollectionStats::WriteMembers(json);
    json.Member("serieFruitsCollected", serieFruitsCollected_);
}

}  // namespace ruvo
