// ScubaStatsHandler: Scuba's scoring — the shared scoring of the item streams. Every match
// starts from the base series window of 2 s; the band of "TEMPO" and "ISOMETRY" shortens it
// for its own sets.
#pragma once

#include "games/scuba/ScubaStats.h"
#include "match/CollectionStatsHandler.h"

namespace ruvo {

class ScubaStatsHandler : public CollectionStatsHandlerOf<ScubaStats> {
public:
    static constexpr float kSeriTimeSeconds = 2.0f;

    /// Back to the base window: a band match before must not leave its own to the next.
    void RestoreSeriTime() { SetCollectionSeriTimeSeconds(kSeriTimeSeconds); }
};

}  // namespace ruvo
