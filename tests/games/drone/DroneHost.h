// Test support: a host that plays the Drone end to end (see GameHost), flying the drone to a
// place by the forces of every frame, and reads the scene's pieces.
#pragma once

#include <string>
#include <vector>

#include "autopilot/PlatformForcesCall.h"
#include "games/drone/Baloon.h"
#include "games/drone/BossPhasesHandler.h"
#include "games/drone/DroneCollectablesController.h"
#include "games/drone/DroneGameController.h"
#include "games/drone/DroneMatchUI.h"
#include "games/drone/DronePlayerController.h"
#include "games/drone/DroneStatsHandler.h"
#include "platform/GameObject.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class DroneHost : public GameHost {
public:
    explicit DroneHost(std::uint32_t seed = 7u) : GameHost(kDroneGame.gameType, seed) {
        engine().log().SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }

    /// A configuration of `pattern` at `difficulty`, `seconds` long, on plates.
    static std::string Config(std::string_view pattern, int difficulty = 1, int seconds = 60) {
        return fmt::format(R"({{"difficulty": {}, "durationSec": {}, "spawnPattern": "{}", "platformSensorType": "PLATES"}})",
                           difficulty, seconds, pattern);
    }
    static std::string Forces(float first, float second, float up, float down) {
        return fmt::format(R"({{"first": {}, "second": {}, "up": {}, "down": {}}})", first, second, up, down);
    }
    /// Frames for `seconds`, each after a sample steering the drone to `place` (arena frame).
    void Fly(Vec2 place, double seconds) {
        const PlatformForces f = CursorForces(place, {20.0f, 11.0f}, 0.5f);
        Drive(seconds, "setPlatformForces", Forces(f.first, f.second, f.up, f.down));
    }
    /// Flies into `baloon` until it pops (at most 3 s); whether it did.
    bool Pop(Baloon& baloon) {
        const Ref<Baloon> watched(baloon);
        const Vec2 at(baloon.transform().LocalPosition());
        for (int i = 0; i < 180; ++i) {
            if (!watched.IsAlive() || !watched->IsStarted()) return watched.IsAlive();
            Fly(at, kStep);
        }
        return false;
    }

    DronePlayerController& Drone() { return *engine().FindObjectOfType<DronePlayerController>(); }
    DroneCollectablesController& Spawner() { return *engine().FindObjectOfType<DroneCollectablesController>(); }
    DroneStatsHandler& Stats() { return *engine().FindObjectOfType<DroneStatsHandler>(); }
    DroneMatchUI& Hud() { return *engine().FindObjectOfType<DroneMatchUI>(); }
    /// The boss, shown or not.
    BossPhasesHandler& Boss() { return *engine().FindObjectOfType<DroneGameController>()->boss.Get(); }
    std::vector<Baloon*> Baloons() { return Spawner().Baloons(); }
    /// The balloon in play that is still poppable, or nullptr.
    Baloon* Live() {
        for (Baloon* b : Baloons())
            if (b->IsStarted()) return b;
        return nullptr;
    }
    int LoggedCount(std::string_view line) const {
        int n = 0;
        for (const std::string& l : logged) n += l == line;
        return n;
    }

    std::vector<std::string> logged;
};

}  // namespace ruvo::testing
