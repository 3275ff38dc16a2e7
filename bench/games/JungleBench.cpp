// A running Jungle match at the top difficulty, as the host drives it: one 60 fps frame with a
// platforms sample, fruits and enemies coming down the river and the banks flowing past, all
// drawn in perspective.
#include <benchmark/benchmark.h>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig =
    R"({"durationSec": 100000, "difficulty": 10, "gameMode": "FORCE_PLATFORMS",)"
    R"( "orientationType": "BOTH", "setSides": ["NONE"], "setConfigs": [{"target": 20}]})";

void JungleFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "JUNGLE", "JungleManager", kConfig, 10.0);
    int frame = 0;
    for (auto _ : state) {
        module.Call("JungleManager", "setPlatformForces", bench::SwingingForces(frame++));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(JungleFrameAtDifficultyTen);

// The draw list of that match ten seconds in, as a host drawing every frame pays it.
void JungleDrawListAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "JUNGLE", "JungleManager", kConfig, 10.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(JungleDrawListAtDifficultyTen)->Unit(benchmark::kMicrosecond);

}  // namespace
