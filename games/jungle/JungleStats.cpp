/*
 * Turns a set's fruit counts into a whole-number accuracy percentage.
 */
#include "games/jungle/JungleStats.h"

#include "platform/Numeric.h"

namespace ruvo {

int JungleStats::CollectAccuracyPercentage() const {
    if (collectablesAbleToCollect() <= 0) return 0;
    const float share =
        static_cast<float>(collectablesCollected()) / static_cast<float>(collectablesAbleToCollect()) * 100.0f;
    // 1 of 8 gives 12.5, which rounds to 12.
    return RoundHalfEvenToInt(share);
}

}  // namespace ruvo
