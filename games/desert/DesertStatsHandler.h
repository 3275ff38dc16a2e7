// DesertStatsHandler: Desert's scoring — the shared scoring of the item streams, with a series
// window set from the difficulty at match start.
#pragma once

#include "games/desert/DesertStats.h"
#include "match/CollectionStatsHandler.h"

namespace ruvo {

class DesertStatsHandler : public CollectionStatsHandlerOf<DesertStats> {
public:
    void InitSeriTime(float newTime) { SetCollectionSeriTimeSeconds(newTime); }
};

}  // namespace ruvo
