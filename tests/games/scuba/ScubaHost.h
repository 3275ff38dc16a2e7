// Test support: a host that plays Scuba end to end (see GameHost), with a force helper and the
// sounds it hears.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "games/scuba/ScubaCollectablesController.h"
#include "games/scuba/ScubaPlayerController.h"
#include "games/scuba/ScubaStatsHandler.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class ScubaHost : public GameHost {
public:
    explicit ScubaHost(std::uint32_t seed = 7u) : GameHost(kScubaGame.gameType, seed) {}

    ScubaStatsHandler& Stats() { return *engine().FindObjectOfType<ScubaStatsHandler>(); }
    ScubaPlayerController& Diver() { return *engine().FindObjectOfType<ScubaPlayerController>(); }
    ScubaCollectablesController& Spawner() { return *engine().FindObjectOfType<ScubaCollectablesController>(); }

    /// Frames for `seconds`, each after the force `force`.
    void Push(double seconds, float force) { Drive(seconds, "setForce", fmt::format("{}", force)); }

    /// The names of the clips that play now.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const Voice& voice : AudibleVoices(engine())) names.push_back(voice.clip->name());
        return names;
    }
};

}  // namespace ruvo::testing
