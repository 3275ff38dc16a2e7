// A running Rugby match at the top difficulty, as the host drives it: one 60 fps frame with a
// forces sample, balls coming down and squads of opponents crossing the pitch.
#include <benchmark/benchmark.h>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

void RugbyFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_RUGBY", "RugbyManager",
                             R"({"durationSec": 100000, "difficulty": 10, "distributionLeft": 1, "distributionRight": 1,)"
                             R"( "orientationType": "HORIZONTAL"})",
                             10.0);
    int frame = 0;
    for (auto _ : state) {
        module.Call("RugbyManager", "setPlatformForces", bench::SwingingForces(frame++));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(RugbyFrameAtDifficultyTen);

}  // namespace
