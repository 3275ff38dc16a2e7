// A running Smoothie match at the top difficulty, as the host drives it: one 60 fps frame with a
// force sample sweeping Ruvo up and down his band, fruit streaming in, caught ones fading, ships
// and surfers crossing the sea.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig =
    R"({"durationSec": 100000, "setConfigs": [{"target": 10}], "difficulty": 10})";

void SmoothieFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_SMOOTHIE", "SmoothieManager", kConfig, 10.0);
    int frame = 0;
    for (auto _ : state) {
        const float force = 5.0f + 5.0f * std::sin(static_cast<float>(frame++) * 0.05f);
        module.Call("SmoothieManager", "setForce", fmt::format("{}", force));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(SmoothieFrameAtDifficultyTen);

// The draw list of that match ten seconds in, as a host drawing every frame pays it.
void SmoothieDrawListAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_SMOOTHIE", "SmoothieManager", kConfig, 10.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(SmoothieDrawListAtDifficultyTen)->Unit(benchmark::kMicrosecond);

}  // namespace
