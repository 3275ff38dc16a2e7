// A running Rugby match at the top difficulty, as the host drives it: one 60 fps frame with a
// forces sample, balls coming down and squads of opponents crossing the pitch.
#include <benchmark/benchmark.h>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig =
    R"({"durationSec": 100000, "difficulty": 10, "distributionLeft": 1, "distributionRight": 1,)"
    R"( "orientationType": "HORIZONTAL"})";

void RugbyFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_RUGBY", "RugbyManager", kConfig, 10.0);
    int frame = 0;
    for (auto _ : state) {
        module.Call("RugbyManager", "setPlatformForces", bench::SwingingForces(frame++));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(RugbyFrameAtDifficultyTen);

// The draw list of that match ten seconds in, as a host drawing every frame pays it.
void RugbyDrawListAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_RUGBY", "RugbyManager", kConfig, 10.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(RugbyDrawListAtDifficultyTen)->Unit(benchmark::kMicrosecond);

}  // namespace
