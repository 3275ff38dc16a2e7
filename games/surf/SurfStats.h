// SurfStats: one Surf set's statistics — the shared record of the games that count items, with
// Surf's accuracy.
#pragma once

#include "match/CollectionStats.h"

namespace ruvo {

class SurfStats : public CollectionStats {
public:
    /// collectablesCollected / collectablesAbleToCollect × 100 in single precision (divided
    /// first), rounded half to even, at most 100; 0 while no item could be caught.
    int CollectAccuracyPercentage() const override;
};

}  // namespace ruvo
