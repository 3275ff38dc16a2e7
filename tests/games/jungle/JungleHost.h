// Test support: a host that plays Jungle end to end (see GameHost) and finds its pieces.
#pragma once

#include <string>
#include <string_view>

#include "games/jungle/JungleItemsHandler.h"
#include "games/jungle/JunglePlayerController.h"
#include "games/jungle/JungleStatsHandler.h"
#include "platform/GameObject.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class JungleHost : public GameHost {
public:
    explicit JungleHost(std::uint32_t seed = 7u) : GameHost(kJungleGame.gameType, seed) {}

    JungleStatsHandler& Stats() { return *engine().FindObjectOfType<JungleStatsHandler>(); }
    JungleItemsHandler& Spawner() { return *engine().FindObjectOfType<JungleItemsHandler>(); }
    JunglePlayerController& Ruvo() { return *engine().FindObjectOfType<JunglePlayerController>(); }
    Vec3 RuvoAt() { return Ruvo().transform().LocalPosition(); }

    /// Frames for `seconds`, each after a single-channel force.
    void Push(double seconds, float force) { Drive(seconds, "setForce", std::to_string(force)); }
    /// Frames for `seconds`, each after a platform sample of these four channels.
    void Lean(double seconds, float first, float second, float up = 50.0f, float down = 50.0f) {
        Drive(seconds, "setPlatformForces",
              fmt::format(R"({{"first": {}, "second": {}, "up": {}, "down": {}}})", first, second, up, down));
    }
};

/// A Jungle configuration: `members` added to a base of the given duration.
inline std::string JungleConfig(std::string_view members, int durationSec = 10) {
    return fmt::format(R"({{"durationSec": {}, "difficulty": 5, "platformSensorType": "PLATES", {}}})", durationSec,
                       members);
}

}  // namespace ruvo::testing
