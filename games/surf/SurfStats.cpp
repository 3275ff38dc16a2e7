#include "games/surf/SurfStats.h"

#include <algorithm>

#include "platform/Numeric.h"

namespace ruvo {

int SurfStats::CollectAccuracyPercentage() const {
    if (collectablesAbleToCollect() <= 0) return 0;
    const float share =
        static_cast<float>(collectablesCollected()) / static_cast<float>(collectablesAbleToCollect()) * 100.0f;
    // Every caught item counts as ready first, so the share stays within 100; the cap keeps a
    // record counted out of that order from reporting more.
    return std::min(RoundHalfEvenToInt(share), 100);
}

}  // namespace ruvo
