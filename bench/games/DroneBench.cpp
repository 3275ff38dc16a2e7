// A running boss match of the Drone, as the host drives it: one 60 fps frame with a forces
// sample, the drone circling the arena while the boss runs through its phases, its bombs and
// shots flying and the charge balloons popping.
#include <benchmark/benchmark.h>

#include <cmath>

#include <fmt/format.h>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig =
    R"({"difficulty": 10, "spawnPattern": "PHASE_ENABLED_RANDOM", "platformSensorType": "PLATES"})";

void DroneFrameOfABossMatch(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "DRONE", "DroneManager", kConfig, 1.0);
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++) * 0.01f;
        const float side = 150.0f * std::sin(t), upDown = 150.0f * std::cos(0.7f * t);
        module.Call("DroneManager", "setPlatformForces",
                    fmt::format(R"({{"first": {}, "second": {}, "up": {}, "down": {}}})", 200.0f + side,
                                200.0f - side, 200.0f + upDown, 200.0f - upDown));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(DroneFrameOfABossMatch);

// The draw list of that match a second in, as a host drawing every frame pays it.
void DroneDrawListOfABossMatch(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "DRONE", "DroneManager", kConfig, 1.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(DroneDrawListOfABossMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
