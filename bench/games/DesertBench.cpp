// A running Desert match at the top difficulty, as the host drives it: one 60 fps frame with a
// force sample, items streaming in along the wave and animals running on the sand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/games/RunningMatch.h"
#include "training/TempoTrainingPathCreator.h"

namespace {

using namespace ruvo;

constexpr const char* kConfig =
    R"({"durationSec": 100000, "difficulty": 10, "setConfigs": [{"target": 20}]})";

void DesertFrameAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager", kConfig, 10.0);
    int frame = 0;
    for (auto _ : state) {
        const float force = 10.0f + 10.0f * std::sin(static_cast<float>(frame++) * 0.05f);
        module.Call("DesertManager", "setForce", std::to_string(force));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(DesertFrameAtDifficultyTen);

// Repetition counting: Ruvo pushed up into the bubble and back about once a second, the host
// counting each push, so the glow follows him and freed stars fly left; none may pile up.
void DesertRepCountFrame(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager",
                             R"({"difficulty": 10, "trainingType": "REPCOUNT", "targetReps": 1e9, "setConfigs": [{"target": 20}]})",
                             10.0);
    int frame = 0;
    for (auto _ : state) {
        const bool pushing = frame % 60 < 30;
        module.Call("DesertManager", "setForce", pushing ? "20" : "0");
        if (frame % 60 == 30) module.Call("DesertManager", "setRepCycleHappened");
        ++frame;
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
}
BENCHMARK(DesertRepCountFrame);

// A "TEMPO" set of an hour, its band scrolling at full speed, timed state.range(0) minutes in: the
// frame's cost and the live objects are the same early and late in the set.
void DesertTempoBandFrameMinutesIntoAnHour(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager",
                             R"({"durationSec": 3600, "difficulty": 5, "trainingType": "TEMPO",
                                 "tempoTrainingConfig": {"concentric": 1, "hold": 2, "eccentric": 1, "pause": 1},
                                 "setConfigs": [{"target": 20, "errorMargin": 0.12}]})",
                             60.0 * static_cast<double>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        const float force = 20.0f + 10.0f * std::sin(static_cast<float>(frame++) * 0.05f);
        module.Call("DesertManager", "setForce", std::to_string(force));
        module.Frame(bench::kStep);
    }
    state.counters["live objects"] = static_cast<double>(module.engine().ActiveScene().Objects().size());
    if (const auto* band = module.engine().FindObjectOfType<TempoTrainingPathCreator>())
        state.counters["band objects"] = static_cast<double>(band->liveObjects());
}
BENCHMARK(DesertTempoBandFrameMinutesIntoAnHour)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

// The draw list of that match ten seconds in, as a host drawing every frame pays it.
void DesertDrawListAtDifficultyTen(benchmark::State& state) {
    Module module;
    bench::StartRunningMatch(module, "KANGAROO_DESERT", "DesertManager", kConfig, 10.0);
    bench::TimeDrawList(state, module);
}
BENCHMARK(DesertDrawListAtDifficultyTen)->Unit(benchmark::kMicrosecond);

}  // namespace
