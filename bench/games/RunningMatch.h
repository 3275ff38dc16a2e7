// What every game's benchmark starts from: a module in a running match, driven as the host
// drives it, and the forces of a player whose weight swings from one foot to the other.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>

#include "module/Module.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SceneRenderer.h"

namespace ruvo::bench {

inline constexpr double kStep = 1.0 / 60.0;

/// The handshake, LoadGame `gameType`, `startGame` with `config` on `manager`, then `warmUp`
/// seconds of frames.
inline void StartRunningMatch(Module& module, std::string_view gameType, std::string_view manager,
                              std::string_view config, double warmUp) {
    module.Frame(kStep);
    module.Call("IntroManager", "UnityLoadedAck");
    module.Call("ScenesManager", "LoadGame", gameType);
    module.Frame(kStep);
    module.Call(manager, "startGame", config);
    for (double t = 0.0; t < warmUp; t += kStep) module.Frame(kStep);
}

/// The left/right forces at frame `frame` of a weight swinging every few seconds.
inline std::string SwingingForces(int frame) {
    const float lean = std::sin(static_cast<float>(frame) * 0.02f);
    return fmt::format(R"({{"first": {}, "second": {}}})", 50.0f + 40.0f * lean, 50.0f - 40.0f * lean);
}

/// Times building the draw list of the module's current frame, at 1280 × 720, as a host that
/// draws every frame pays it; the frame itself stands still.
inline void TimeDrawList(benchmark::State& state, Module& module) {
    module.engine().screen().SetSize(1280, 720);
    DrawList list;
    DrawListBuilder builder(list);
    for (auto _ : state) {
        DrawScene(module.engine(), builder);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}

}  // namespace ruvo::bench
