// A running Scuba match at the top difficulty, as the host drives it: one 60 fps frame with a
// force sample, sea items streaming in along the wave and jellyfish on its mirror image.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/games/RunningMatch.h"

namespace {

using namespace ruvo;

void ScubaFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_SCUBA", "ScubaManager",
                             R"({"durationSec": 100000, "difficulty": 10, "direction": "TOP", "trainingType": "PLAIN",
                                 "setConfigs": [{"target": 10}]})",
                             10.0);
    int frame = 0;
    for (auto _ : state) {
        const float force = 5.0f + 5.0f * std::sin(static_cast<float>(frame++) * 0.05f);
        module.Call("ScubaManager", "setForce", std::to_string(force));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(ScubaFrameAtDifficultyTen);

}  // namespace
