// Test support: a host that plays Rugby end to end (see GameHost), with the lookups its tests
// need.
#pragma once

#include <fmt/format.h>

#include <vector>

#include "games/rugby/RugbyEnemiesHandler.h"
#include "games/rugby/RugbyEnemy.h"
#include "games/rugby/RugbyPlayerController.h"
#include "games/rugby/RugbyStatsHandler.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class RugbyHost : public GameHost {
public:
    explicit RugbyHost(std::uint32_t seed = 7u) : GameHost(kRugbyGame.gameType, seed) {}

    /// Frames for `seconds`, each after a sample of these four forces (balanced by default: Ruvo
    /// heads for the centre).
    void Run(double seconds, float first = 50.0f, float second = 50.0f, float up = 50.0f, float down = 50.0f) {
        Drive(seconds, "setPlatformForces",
              fmt::format(R"({{"first": {}, "second": {}, "up": {}, "down": {}}})", first, second, up, down));
    }

    RugbyPlayerController& Ruvo() { return *engine().FindObjectOfType<RugbyPlayerController>(); }
    RugbyEnemiesHandler& Opponents() { return *engine().FindObjectOfType<RugbyEnemiesHandler>(); }
    RugbyStatsHandler& Stats() { return *engine().FindObjectOfType<RugbyStatsHandler>(); }
    std::vector<RugbyEnemy*> Runners() { return engine().FindObjectsOfType<RugbyEnemy>(); }
};

}  // namespace ruvo::testing
