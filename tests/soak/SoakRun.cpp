// The soak: one module plays many short matches, one after another, cycling through every game
// and, in Desert and Scuba, every training type (Scuba in both directions), with a scene load
// before each, each match played by its game's autopilot. It fails when a match does not load
// or end, when resident memory after the last match has grown more than 1 % past what it was
// early on (kMemoryBaselineMatches), or when the last matches take much longer than the first after warm-up.
// The leak check is the sanitizer's, at exit. Usage: ruvo_soak [matches]
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "autopilot/PacedAutopilot.h"
#include "games/Catalog.h"
#include "module/Module.h"
#include "platform/HostBridge.h"
#include "platform/ui/Pointer.h"

namespace {

using namespace ruvo;

constexpr double kStep = 1.0 / 60.0;
// A match of a second and frames enough for its end to be sent; a match that has not ended
// halfway (no clock, or repetitions not done) is ended by the End button of its pause screen.
constexpr int kFramesAMatch = 90;
constexpr int kEndPressedAt = kFramesAMatch / 2;
// Resident memory is measured first after ten matches, or after the first whole cycle of plays
// when that is longer: each game's first play builds its pictures and sounds once, for good.
constexpr int kMemoryBaselineMatches = 10;
constexpr double kMemoryGrowthAllowed = 0.01;
// Generous: a loaded machine slows whole stretches of the run.
constexpr double kSlowdownAllowed = 2.0;

struct Play {
    const GameDescriptor* game;
    std::string config;
};

std::string Config(std::string_view trainingType, std::string_view members) {
    return fmt::format(
        R"({{"durationSec":1,"isActivity":false,"trainingType":"{}","targetReps":1,)"
        R"("tempoTrainingConfig":{{"concentric":0.5,"hold":0.5,"eccentric":0.5,"pause":0.5}},)"
        R"("setConfigs":[{{"target":10,"errorMargin":0.1}}],{}}})",
        trainingType, members);
}

/// One cycle of the soak: every game in plain training, then Desert's and Scuba's others.
std::vector<Play> Cycle() {
    std::vector<Play> plays;
    for (const GameDescriptor& game : kGames)
        if (game.makeAutopilot != nullptr) plays.push_back({&game, Config("PLAIN", game.demoMembers)});
    for (std::string_view training : {"REPCOUNT", "ISOMETRY", "TEMPO"})
        plays.push_back({&kDesertGame, Config(training, kDesertGame.demoMembers)});
    for (std::string_view direction : {"TOP", "DOWN"})
        for (std::string_view training : {"PLAIN", "REPCOUNT", "ISOMETRY", "TEMPO"}) {
            if (direction == "TOP" && training == "PLAIN") continue;  // the catalogue's, above
            plays.push_back({&kScubaGame, Config(training, fmt::format(R"("difficulty":5,"direction":"{}")", direction))});
        }
    return plays;
}

struct Counter final : HostBridge {
    int loaded = 0;
    int ended = 0;
    void Send(std::string_view message) override {
        loaded += message.starts_with("GameLoaded_");
        ended += message.starts_with("GameEnded_");
    }
};

long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

/// The CPU time of this thread, in seconds: what a match costs, less what other processes of a
/// busy machine take from it.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double Mean(const std::vector<double>& values, std::size_t from, std::size_t count) {
    return std::accumulate(values.begin() + static_cast<long>(from), values.begin() + static_cast<long>(from + count), 0.0) /
           static_cast<double>(count);
}

}  // namespace

// AddressSanitizer holds freed blocks back (256 MiB by default) before reusing them, so resident
// memory would grow with whatever the matches free until that is full; a small hold-back keeps
// resident memory a measure of the module. ASAN_OPTIONS in the environment still wins.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=1"; }

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::atoi(argv[1]) : 38;
    const std::vector<Play> cycle = Cycle();
    const int baselineMatch = std::max(kMemoryBaselineMatches, static_cast<int>(cycle.size()));
    if (matches <= baselineMatch) {
        std::fprintf(stderr, "usage: ruvo_soak [matches > %d]\n", baselineMatch);
        return 2;
    }
    std::vector<double> cpuSeconds;
    long residentAtBaseline = 0;
    long residentAtHalf = 0;
    long residentAtEnd = 0;
    int failures = 0;
    {
        Module module;
        const auto counter = std::make_shared<Counter>();
        module.AttachBridge(counter);
        module.Frame(kStep);
        module.Call("IntroManager", "UnityLoadedAck");
        double clock = kStep;
        for (int match = 1; match <= matches; ++match) {
            const Play& play = cycle[static_cast<std::size_t>(match - 1) % cycle.size()];
            const double began = CpuSeconds();
            const int loadedBefore = counter->loaded;
            const int endedBefore = counter->ended;
            module.Call("ScenesManager", "LoadGame", play.game->gameType);
            module.Frame(kStep);
            module.Call(play.game->entryObject, "initGame");
            module.Call(play.game->entryObject, "startGame", play.config);
            const std::unique_ptr<Autopilot> pilot = play.game->makeAutopilot();
            PacedAutopilot paced(*pilot);
            for (int frame = 0; frame < kFramesAMatch; ++frame) {
                if (frame == kEndPressedAt && counter->ended == endedBefore) {
                    ui::PressButton(module.engine(), ui::ButtonRole::Pause);
                    ui::PressButton(module.engine(), ui::ButtonRole::End);
                }
                if (const auto call = paced.Due(module.engine(), clock))
                    module.Call(play.game->entryObject, call->method, call->argument);
                module.Frame(kStep);
                clock += kStep;
            }
            cpuSeconds.push_back(CpuSeconds() - began);
            if (counter->loaded != loadedBefore + 1 || counter->ended != endedBefore + 1) {
                fmt::print(stderr, "match {} ({} {}): {} loads, {} ends\n", match, play.game->gameType, play.config,
                           counter->loaded - loadedBefore, counter->ended - endedBefore);
                ++failures;
            }
            if (match == baselineMatch) residentAtBaseline = ResidentBytes();
            if (match == matches / 2) residentAtHalf = ResidentBytes();
            if (match == matches) residentAtEnd = ResidentBytes();
        }
    }

    // Windows of up to 100 matches: the first after a warm-up of a tenth of the run (at most
    // ten matches), the last at the end.
    const std::size_t warmUp = std::min<std::size_t>(10, cpuSeconds.size() / 10);
    const std::size_t window = std::min<std::size_t>(100, (cpuSeconds.size() - warmUp) / 2);
    const double first = Mean(cpuSeconds, warmUp, window);
    const double last = Mean(cpuSeconds, cpuSeconds.size() - window, window);
    const double growth = static_cast<double>(residentAtEnd - residentAtBaseline) / static_cast<double>(residentAtBaseline);
    std::fflush(stderr);
    std::printf("matches %d, a cycle of %zu\n", matches, cycle.size());
    std::printf("resident after %d: %.1f MiB, after %d: %.1f MiB, after %d: %.1f MiB (%+.2f %%)\n",
                baselineMatch, static_cast<double>(residentAtBaseline) / 1048576.0, matches / 2,
                static_cast<double>(residentAtHalf) / 1048576.0, matches,
                static_cast<double>(residentAtEnd) / 1048576.0, 100.0 * growth);
    std::printf("a match: %.2f ms in the first %zu after warm-up, %.2f ms in the last %zu (x%.2f, CPU time)\n", 1000.0 * first,
                window, 1000.0 * last, window, last / first);
    if (growth > kMemoryGrowthAllowed) {
        std::fprintf(stderr, "resident memory grew by more than %.0f %%\n", 100.0 * kMemoryGrowthAllowed);
        ++failures;
    }
    if (last > kSlowdownAllowed * first) {
        std::fprintf(stderr, "the last matches took more than x%.1f the first\n", kSlowdownAllowed);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
