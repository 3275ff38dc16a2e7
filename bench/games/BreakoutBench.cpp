// A running Breakout match at the top difficulty, as the host drives it: one 60 fps frame with a
// forces sample, the ball in play against a wall of 5 × 10 bricks and the board swinging.
#include <benchmark/benchmark.h>

#include "bench/games/RunningMatch.h"
#include "games/breakout/BreakoutBrick.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig = R"({"difficulty": 10})";

void BreakoutFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_BREAKOUT", "BreakoutManager", kConfig, 3.0);
    int frame = 0;
    for (auto _ : state) {
        module.Call("BreakoutManager", "setPlatformForces", bench::SwingingForces(frame++));
        module.Frame(bench::kStep);
        // A wall cleared ends the match and freezes the game: time a fresh one instead.
        if (frame % 600 == 0 && module.engine().FindObjectsOfType<BreakoutBrick>().empty()) {
            state.PauseTiming();
            module.Call("BreakoutManager", "startGame", kConfig);
            state.ResumeTiming();
        }
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(BreakoutFrameAtDifficultyTen);

// The draw list of the full wall, three seconds into the match.
void BreakoutDrawListAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_BREAKOUT", "BreakoutManager", kConfig, 3.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(BreakoutDrawListAtDifficultyTen)->Unit(benchmark::kMicrosecond);

}  // namespace
