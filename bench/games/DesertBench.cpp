// A running Desert match at the top difficulty, as the host drives it: one 60 fps frame with a
// force sample, items streaming in along the wave and animals running on the sand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig =
    R"({"durationSec": 100000, "difficulty": 10, "setConfigs": [{"target": 20}]})";

void DesertFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager", kConfig, 10.0);
    int frame = 0;
    for (auto _ : state) {
        const float force = 10.0f + 10.0f * std::sin(static_cast<float>(frame++) * 0.05f);
        module.Call("DesertManager", "setForce", std::to_string(force));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(DesertFrameAtDifficultyTen);

// The draw list of that match ten seconds in, as a host drawing every frame pays it.
void DesertDrawListAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager", kConfig, 10.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(DesertDrawListAtDifficultyTen)->Unit(benchmark::kMicrosecond);

}  // namespace
