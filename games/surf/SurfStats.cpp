/*
 * Computes accuracy from caught and catchable items: 5 of 8 gives 62.
 */
#include "games/surf/SurfStats.h"

namespace ruvo {

int SurfStats::CollectAccuracyPercentage() const {
    return CappedAccuracyPercentage(collectablesCollected(), collectablesAbleToCollect());
}

}  // namespace ruvo
