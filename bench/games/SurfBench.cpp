// A running Surf match at the top difficulty, as the host drives it: one 60 fps frame with a
// forces sample, items and enemies streaming down.
#include <benchmark/benchmark.h>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

void SurfFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_SURFING", "SurfManager",
                             R"({"durationSec": 100000, "difficulty": 10, "distributionLeft": 1, "distributionRight": 1})",
                             10.0);
    int frame = 0;
    for (auto _ : state) {
        module.Call("SurfManager", "setPlatformForces", bench::SwingingForces(frame++));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(SurfFrameAtDifficultyTen);

}  // namespace
