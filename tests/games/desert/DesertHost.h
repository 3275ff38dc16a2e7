// Test support: a host that plays Desert end to end (see GameHost), with a force helper.
#pragma once

#include <fmt/format.h>

#include "games/desert/DesertPlayerController.h"
#include "games/desert/DesertStatsHandler.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class DesertHost : public GameHost {
public:
    explicit DesertHost(std::uint32_t seed = 7u) : GameHost(kDesertGame.gameType, seed) {}

    DesertStatsHandler& Stats() { return *engine().FindObjectOfType<DesertStatsHandler>(); }
    DesertPlayerController& Ruvo() { return *engine().FindObjectOfType<DesertPlayerController>(); }

    /// Frames for `seconds`, each after the force `force`.
    void Push(double seconds, float force) { Drive(seconds, "setForce", fmt::format("{}", force)); }
};

}  // namespace ruvo::testing
