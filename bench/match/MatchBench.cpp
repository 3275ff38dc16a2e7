// What the match layer costs: its clock and series timer run every frame, and a statistics
// record is written at each set end.
#include <benchmark/benchmark.h>

#include <memory>

#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

using namespace ruvo;

struct BenchHandler : StatsHandlerOf<GameStats> {
    void Collect() {
        Stats().AddScore(25);
        CollectableCollected(true);
    }
};
struct BenchMatch : GameMatch {
    BenchMatch() : GameMatch(std::make_shared<const GameConfig>()) {}
};

void BM_StatisticsJson(benchmark::State& state) {
    GameStats stats;
    stats.AddScore(1250);
    for (int i = 0; i < 50; ++i) stats.SerieAchieved(i % 7 + 1);
    stats.UpdateTempoSuccessRate(87.25f);
    for (auto _ : state) benchmark::DoNotOptimize(stats.ToJson());
}
BENCHMARK(BM_StatisticsJson);

// One frame of a running match whose player collects twice a second.
void BM_MatchFrame(benchmark::State& state) {
    Engine engine;
    GameObject& object = engine.CreateObject("Match");
    auto& handler = object.AddComponent<BenchHandler>();
    auto& match = object.AddComponent<BenchMatch>();
    match.SetStatsHandler(handler);
    auto config = std::make_shared<GameConfig>();
    config->durationSec = 1e9f;
    config->setConfigs.push_back({40.0f, 0.1f});
    match.StartMatch(config);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) handler.Collect();
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_MatchFrame);

}  // namespace
