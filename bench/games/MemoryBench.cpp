// A running Memory match of the largest grid, as the host drives it: one 60 fps frame with a
// forces sample, the cursor sweeping over 4 × 4 cards and turning them up.
#include <benchmark/benchmark.h>

#include <cmath>

#include <fmt/format.h>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig = R"({"difficulty": 10, "platformSensorType": "PLATES"})";

void MemoryFrameOfTheLargestGrid(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_MEMORY", "MemoryManager", kConfig, 1.0);
    int frame = 0;
    for (auto _ : state) {
        // The cursor circles slowly over the grid, resting long enough on some cards to open them.
        const float t = static_cast<float>(frame++) * 0.004f;
        const float side = 100.0f * std::sin(t), upDown = 80.0f * std::cos(1.3f * t);
        module.Call("MemoryManager", "setPlatformForces",
                    fmt::format(R"({{"first": {}, "second": {}, "up": {}, "down": {}}})", 200.0f + side,
                                200.0f - side, 200.0f + upDown, 200.0f - upDown));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(MemoryFrameOfTheLargestGrid);

// The draw list of the largest grid, dealt face down.
void MemoryDrawListOfTheLargestGrid(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_MEMORY", "MemoryManager", kConfig, 1.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(MemoryDrawListOfTheLargestGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
