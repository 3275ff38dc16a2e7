// SurfStatsHandler: Surf's scoring — the shared scoring of the item streams (a fixed reward per
// caught item with a timed series, an enemy hit breaking the series without taking points).
#pragma once

#include "games/surf/SurfStats.h"
#include "match/CollectionStatsHandler.h"

namespace ruvo {

class SurfStatsHandler : public CollectionStatsHandlerOf<SurfStats> {};

}  // namespace ruvo
