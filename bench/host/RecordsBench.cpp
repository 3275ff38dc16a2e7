// What the host's text costs the module: a force sample arrives every frame, a configuration
// once per match.
#include <benchmark/benchmark.h>

#include "games/jungle/JungleGameConfig.h"
#include "host/records/PlatformForces.h"
#include "platform/NumberText.h"

namespace {

using namespace ruvo;

// The text is fixed before the loop, so the time is that of reading alone, and DoNotOptimize keeps
// the unused record from being optimised away together with the work that made it.
void BM_ReadPlatformForces(benchmark::State& state) {
    const std::string_view text = R"({"first":412.75,"second":389.5,"up":120.25,"down":98})";
    for (auto _ : state) benchmark::DoNotOptimize(ReadJsonRecord<PlatformForces>(text));
}
BENCHMARK(BM_ReadPlatformForces);

// Blanks on both sides and a comma among the digits make the reader do more than it would for bare
// digits.
void BM_ReadNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadNumber(" 1,234.5678 "));
}
BENCHMARK(BM_ReadNumber);

// One read covers a nested object, arrays of numbers, strings and objects, flags and plain
// strings, with three entries in each array, like a match of three sets.
void BM_ReadGameConfig(benchmark::State& state) {
    const std::string_view text = R"({"durationSec":60,"isActivity":true,"trainingType":"PLAIN",
        "tempoTrainingConfig":{"concentric":1,"hold":1,"eccentric":1,"pause":1},
        "setErrorMargins":[0.1,0.1,0.1],"setConfigs":[{"target":100,"errorMargin":0.1},
        {"target":110,"errorMargin":0.1},{"target":120,"errorMargin":0.1}],"targetReps":10,
        "lowGraphics":false,"difficulty":5,"distributionLeft":0.5,"distributionRight":0.5,
        "orientationType":"BOTH","platformSensorType":"PLATES","gameMode":"SINGLE_CHANNEL",
        "setSides":["LEFT","RIGHT","NONE"]})";
    for (auto _ : state) benchmark::DoNotOptimize(ReadJsonRecord<JungleGameConfig>(text));
}
BENCHMARK(BM_ReadGameConfig);

}  // namespace
