// ScubaStats: one Scuba set's statistics — the shared record of the games that count items,
// with the capped accuracy.
#pragma once

#include "match/CollectionStats.h"

namespace ruvo {

class ScubaStats : public CollectionStats {
public:
    int CollectAccuracyPercentage() const override {
        return CappedAccuracyPercentage(collectablesCollected(), collectablesAbleToCollect());
    }
};

}  // namespace ruvo
