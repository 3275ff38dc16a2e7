// JungleStats: one Jungle set's statistics — the shared record of the games that count items,
// with Jungle's accuracy.
#pragma once

#include "match/CollectionStats.h"

namespace ruvo {

class JungleStats : public CollectionStats {
public:
    /// collectablesCollected / collectablesAbleToCollect × 100 in single precision (divided
    /// first), rounded half to even, not capped; 0 while no fruit could be caught.
    int CollectAccuracyPercentage() const override;
};

}  // namespace ruvo
