// MemoryMatch: the Memory match — no clock (it lasts until every pair is found or the user ends
// it), points shown, and the configuration and statistics handler as Memory's own types.
#pragma once

#include "games/memory/MemoryGameConfig.h"
#include "games/memory/MemoryStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class MemoryMatch : public MatchOf<MemoryGameConfig, MemoryStatsHandler> {
public:
    /// Always false: the clock never runs, `durationSec` has no effect and the HUD hides the timer.
    bool HasDuration() const override { return false; }
    bool HasPoints() const override { return true; }
};

}  // namespace ruvo
