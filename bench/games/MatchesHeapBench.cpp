// The heap a module holds after many matches, against after its first: whatever a match leaves
// behind (records, remembered items, lists that keep the gone) shows as growth. Each game with an
// autopilot plays 1000 short matches in one module, one after another, its autopilot at the
// platforms as `ruvo play` drives it; the bytes in use are read once the first match has ended,
// halfway and once the last has. What grows from the first to the half is the heap's working size
// (pools and lists at their largest match so far); what grows after it would be a leak.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <string_view>

#include "autopilot/PacedAutopilot.h"
#include "bench/games/RunningMatch.h"
#include "games/Catalog.h"
#include "platform/HostBridge.h"
#include "platform/ui/Pointer.h"

namespace {

using namespace ruvo;

constexpr int kMatches = 1000;
// A match of a second, and frames enough for its end to be sent and heard; a match without a
// clock (Breakout, Memory) is ended halfway by the End button of its pause screen.
constexpr int kFramesAMatch = 90;
constexpr int kEndPressedAt = kFramesAMatch / 2;

// Counts the match ends the module sends.
struct EndCounter final : HostBridge {
    int ended = 0;
    void Send(std::string_view message) override { ended += message.starts_with("GameEnded_"); }
};

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void HeapAfterAThousandMatches(benchmark::State& state, const GameDescriptor* game) {
    const std::string config = fmt::format(
        R"({{"durationSec":1,"isActivity":false,"trainingType":"PLAIN","setConfigs":[{{"target":10,"errorMargin":0.1}}],{}}})",
        game->demoMembers);
    for (auto _ : state) {
        Module module;
        const auto ends = std::make_shared<EndCounter>();
        module.AttachBridge(ends);
        module.Frame(bench::kStep);
        module.Call("IntroManager", "UnityLoadedAck");
        module.Call("ScenesManager", "LoadGame", game->gameType);
        module.Frame(bench::kStep);
        module.Call(game->entryObject, "initGame");
        const std::unique_ptr<Autopilot> pilot = game->makeAutopilot();
        PacedAutopilot paced(*pilot);
        double clock = 2 * bench::kStep;
        std::size_t afterFirst = 0;
        std::size_t afterHalf = 0;
        for (int match = 1; match <= kMatches; ++match) {
            module.Call(game->entryObject, "startGame", config);
            const int endedBefore = ends->ended;
            for (int frame = 0; frame < kFramesAMatch; ++frame) {
                if (frame == kEndPressedAt && ends->ended == endedBefore) {
                    ui::PressButton(module.engine(), ui::ButtonRole::Pause);
                    ui::PressButton(module.engine(), ui::ButtonRole::End);
                }
                if (const auto call = paced.Due(module.engine(), clock))
                    module.Call(game->entryObject, call->method, call->argument);
                module.Frame(bench::kStep);
                clock += bench::kStep;
            }
            if (match == 1) afterFirst = HeapInUse();
            if (match == kMatches / 2) afterHalf = HeapInUse();
        }
        const std::size_t afterLast = HeapInUse();
        state.counters["matches ended"] = ends->ended;
        state.counters["heap after 1 (B)"] = static_cast<double>(afterFirst);
        state.counters["heap after 1000 (B)"] = static_cast<double>(afterLast);
        state.counters["ratio"] = static_cast<double>(afterLast) / static_cast<double>(afterFirst);
        state.counters["B a match, second half"] =
            (static_cast<double>(afterLast) - static_cast<double>(afterHalf)) / (kMatches - kMatches / 2);
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const GameDescriptor& game : kGames)
        if (game.makeAutopilot != nullptr)
            benchmark::RegisterBenchmark(fmt::format("HeapAfterAThousandMatches/{}", game.gameType).c_str(),
                                         HeapAfterAThousandMatches, &game)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
