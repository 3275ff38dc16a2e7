// A running Surf match at the top difficulty, as the host drives it: one 60 fps frame with a
// forces sample, items and enemies streaming down.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "module/Module.h"

namespace {

using namespace ruvo;

constexpr double kStep = 1.0 / 60.0;

// A module in a Surf match of difficulty 10 that has been running for `warmUp` seconds.
void StartSurfMatch(Module& module, double warmUp) {
    module.Frame(kStep);
    module.Call("IntroManager", "UnityLoadedAck");
    module.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING");
    module.Frame(kStep);
    module.Call("SurfManager", "startGame",
                R"({"durationSec": 100000, "difficulty": 10, "distributionLeft": 1, "distributionRight": 1})");
    for (double t = 0.0; t < warmUp; t += kStep) module.Frame(kStep);
}

void SurfFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    StartSurfMatch(module, 10.0);
    int frame = 0;
    for (auto _ : state) {
        // The weight swings from one foot to the other every few seconds.
        const float lean = std::sin(static_cast<float>(frame++) * 0.02f);
        module.Call("SurfManager", "setPlatformForces",
                    fmt::format(R"({{"first": {}, "second": {}}})", 50.0f + 40.0f * lean, 50.0f - 40.0f * lean));
        module.Frame(kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(SurfFrameAtDifficultyTen);

}  // namespace
