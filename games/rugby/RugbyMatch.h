// RugbyMatch: the Rugby match — one timed period on the base clock (it ends with its first
// duration, whatever set entries follow), with Rugby's configuration and statistics handler.
#pragma once

#include "games/rugby/RugbyGameConfig.h"
#include "games/rugby/RugbyStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class RugbyMatch : public GameMatch {
public:
    RugbyMatch() : GameMatch(std::make_shared<const RugbyGameConfig>()) {}

    /// The running match's configuration (a default one before the first).
    const RugbyGameConfig& Config() const { return static_cast<const RugbyGameConfig&>(config()); }
    /// The scene wires Rugby's handler to its match.
    RugbyStatsHandler& Stats() const { return static_cast<RugbyStatsHandler&>(statsHandler()); }
};

}  // namespace ruvo
