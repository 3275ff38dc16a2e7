// MemoryMatch: the Memory match — no clock (it lasts until every pair is found or the user ends
// it), points shown.
#pragma once

#include "games/memory/MemoryGameConfig.h"
#include "games/memory/MemoryStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class MemoryMatch : public GameMatch {
public:
    MemoryMatch() : GameMatch(std::make_shared<const MemoryGameConfig>()) {}

    /// The running match's configuration (a default one before the first): the match takes
    /// only Memory's records.
    const MemoryGameConfig& Config() const { return static_cast<const MemoryGameConfig&>(config()); }

    /// Always false: the clock never runs, `durationSec` has no effect and the HUD hides the timer.
    bool HasDuration() const override { return false; }
    bool HasPoints() const override { return true; }
};

}  // namespace ruvo
