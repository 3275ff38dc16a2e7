// A running Surf match at the top difficulty, as the host drives it: one 60 fps frame with a
// forces sample, items and enemies streaming down.
#include <benchmark/benchmark.h>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

// The heaviest setting: the top difficulty, both swings at their widest.
constexpr const char* kConfig =
    R"({"durationSec": 100000, "difficulty": 10, "distributionLeft": 1, "distributionRight": 1})";

void SurfFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_SURFING", "SurfManager", kConfig, 10.0);
    int frame = 0;
    for (auto _ : state) {
        module.Call("SurfManager", "setPlatformForces", bench::SwingingForces(frame++));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(SurfFrameAtDifficultyTen);

// The draw list of that sea, ten seconds into the match.
void SurfDrawListAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_SURFING", "SurfManager", kConfig, 10.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(SurfDrawListAtDifficultyTen)->Unit(benchmark::kMicrosecond);

}  // namespace
