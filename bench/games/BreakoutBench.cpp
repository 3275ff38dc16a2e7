// A running Breakout match at the top difficulty, as the host drives it: one 60 fps frame with a
// forces sample, the ball in play against a wall of 5 × 10 bricks and the board swinging.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "games/breakout/BreakoutBrick.h"
#include "module/Module.h"

namespace {

using namespace ruvo;

constexpr double kStep = 1.0 / 60.0;
constexpr const char* kConfig = R"({"difficulty": 10})";

// A module in a Breakout match of difficulty 10 that has been running for `warmUp` seconds.
void StartBreakoutMatch(Module& module, double warmUp) {
    module.Frame(kStep);
    module.Call("IntroManager", "UnityLoadedAck");
    module.Call("ScenesManager", "LoadGame", "KANGAROO_BREAKOUT");
    module.Frame(kStep);
    module.Call("BreakoutManager", "startGame", kConfig);
    for (double t = 0.0; t < warmUp; t += kStep) module.Frame(kStep);
}

void BreakoutFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    StartBreakoutMatch(module, 3.0);
    int frame = 0;
    for (auto _ : state) {
        // The weight swings from one foot to the other every few seconds.
        const float lean = std::sin(static_cast<float>(frame++) * 0.02f);
        module.Call("BreakoutManager", "setPlatformForces",
                    fmt::format(R"({{"first": {}, "second": {}}})", 50.0f + 40.0f * lean, 50.0f - 40.0f * lean));
        module.Frame(kStep);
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

}  // namespace
