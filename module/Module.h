// Module: the composition root. One module is one running instance of the games: it owns an
// engine, registers the start-up scene (handing the scene router the catalogue's routes) and
// each game's scene from the catalogue (games/Catalog.h), and is what a host drives — inbound
// calls between frames, one Frame per display frame, outbound messages through a bridge.
//
//     ruvo::Module module;
//     module.AttachBridge(bridge);            // before the first frame: it hears "UnityLoaded"
//     module.Frame(1.0 / 60);                 // builds the start-up scene
//     module.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING");
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Engine.h"

namespace ruvo {

struct ModuleOptions {
    /// Seed of the module's random numbers; a seed and a call schedule replay exactly.
    std::uint32_t seed = 5489u;
};

class Module {
public:
    explicit Module(ModuleOptions options = {});

    /// Runs one frame of `realSeconds` (clamped to 1/3 s; negative or non-finite counts as 0).
    /// The first frame builds the start-up scene.
    void Frame(double realSeconds) { engine_.Frame(realSeconds); }
    /// Calls `method` on the object named `object` of the loaded scenes. A call made while the
    /// module is busy (from inside the bridge) is queued and runs right after.
    CallResult Call(std::string_view object, std::string_view method,
                    std::optional<std::string_view> argument = std::nullopt) {
        return engine_.Call(object, method, argument);
    }
    /// Outbound messages go to `bridge`; without one they are dropped.
    void AttachBridge(std::shared_ptr<HostBridge> bridge) { engine_.AttachBridge(std::move(bridge)); }

    Engine& engine() { return engine_; }
    const Engine& engine() const { return engine_; }

private:
    Engine engine_;
};

}  // namespace ruvo
