// Test support: a host that plays Smoothie end to end (see GameHost) and finds its pieces.
#pragma once

#include <fmt/format.h>

#include "games/smoothie/SmoothieBackgroundHandler.h"
#include "games/smoothie/SmoothieCollectable.h"
#include "games/smoothie/SmoothieCollectablesController.h"
#include "games/smoothie/SmoothiePlayerController.h"
#include "games/smoothie/SmoothieStatsHandler.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class SmoothieHost : public GameHost {
public:
    explicit SmoothieHost(std::uint32_t seed = 7u) : GameHost(kSmoothieGame.gameType, seed) {}

    SmoothieStatsHandler& Stats() { return *engine().FindObjectOfType<SmoothieStatsHandler>(); }
    SmoothiePlayerController& Player() { return *engine().FindObjectOfType<SmoothiePlayerController>(); }
    SmoothieCollectablesController& Spawner() { return *engine().FindObjectOfType<SmoothieCollectablesController>(); }
    SmoothieBackgroundHandler& Background() { return *engine().FindObjectOfType<SmoothieBackgroundHandler>(); }
    std::size_t FruitOnScreen() { return engine().FindObjectsOfType<SmoothieCollectable>().size(); }

    /// Frames for `seconds`, each after setForce(`force`).
    void Hold(double seconds, float force) { Drive(seconds, "setForce", fmt::format("{}", force)); }
    /// The autopilot plays until the set's record counts `caught` fruit (or `seconds` pass).
    void CatchUntil(int caught, double seconds = 60.0) {
        for (int i = 0; i < FramesIn(seconds) && Stats().Stats().collectablesCollected() < caught; ++i) Autopilot(kStep);
    }
};

}  // namespace ruvo::testing
