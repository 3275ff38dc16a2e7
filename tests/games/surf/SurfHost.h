// Test support: a host that plays Surf end to end (see GameHost) and finds its statistics.
#pragma once

#include "games/surf/SurfStatsHandler.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class SurfHost : public GameHost {
public:
    explicit SurfHost(std::uint32_t seed = 7u) : GameHost(kSurfGame.gameType, seed) {}

    SurfStatsHandler& Stats() { return *engine().FindObjectOfType<SurfStatsHandler>(); }
};

}  // namespace ruvo::testing
