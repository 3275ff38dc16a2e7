// A running Desert match at the top difficulty, as the host drives it: one 60 fps frame with a
// force sample, items streaming in along the wave and animals running on the sand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

void DesertFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager",
                             R"({"durationSec": 100000, "difficulty": 10, "setConfigs": [{"target": 20}]})", 10.0);
    int frame = 0;
    for (auto _ : state) {
        const float force = 10.0f + 10.0f * std::sin(static_cast<float>(frame++) * 0.05f);
        module.Call("DesertManager", "setForce", std::to_string(force));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(DesertFrameAtDifficultyTen);

// Repetition counting: Ruvo pushed up into the bubble and back about once a second, the host
// counting each push, so the glow follows him and freed stars fly left; none may pile up.
void DesertRepCountFrame(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager",
                             R"({"difficulty": 10, "trainingType": "REPCOUNT", "targetReps": 1e9, "setConfigs": [{"target": 20}]})",
                             10.0);
    int frame = 0;
    for (auto _ : state) {
        const bool pushing = frame % 60 < 30;
        module.Call("DesertManager", "setForce", pushing ? "20" : "0");
        if (frame % 60 == 30) module.Call("DesertManager", "setRepCycleHappened");
        ++frame;
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(DesertRepCountFrame);

}  // namespace
