#include "app/Play.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <utility>

#include "host/GameType.h"
#include "module/Module.h"

namespace ruvo::app {

const std::string_view kPlayOptionsUsage =
    "  --seconds S   play for S seconds of the host's clock (default 10, at most 86400): S × F\n"
    "                frames rounded up, none of them ending after 86400 s; S must be at least\n"
    "                one frame (1/F s)\n"
    "  --fps F       F frames a second (default 60, at most 1000); a frame is at most 1/3 s\n"
    "                of game time, so below 3 frames a second less game time passes than S\n"
    "  --seed N      the module's random seed (default 5489)\n"
    "  --json        print JSON Lines instead of text: {\"at\",\"frame\",\"call\"} for each call,\n"
    "                {\"at\",\"frame\",\"message\"} for each message, {\"at\",\"frame\",\"error\"}\n"
    "                for each error, then {\"summary\":{\"frames\",\"seconds\",\"messages\"}}\n"
    "  -h, --help    show this help\n"
    "\n"
    "GAME_TYPE: KANGAROO_BREAKOUT KANGAROO_DESERT DRONE JUNGLE KANGAROO_MEMORY KANGAROO_RUGBY\n"
    "           KANGAROO_SCUBA KANGAROO_SMOOTHIE KANGAROO_SURFING\n";

namespace {

// How far seconds × fps may fall short of a whole number of frames and still count as it.
constexpr double kFrameRounding = 1e-9;

constexpr std::string_view kPlayUsageHead =
    "usage: ruvo play GAME_TYPE [--seconds S] [--fps F] [--seed N] [--json]\n"
    "\n"
    "Plays the host's part against the module, headless: the handshake, LoadGame GAME_TYPE,\n"
    "then initGame. Prints every inbound call as '→ Object.method argument', every outbound\n"
    "message as '← message', every error a call returns as '  (error)', and a summary line.\n"
    "\n";

// The host's side: answers the module's messages between frames, printing each call.
class Host {
public:
    Host(Module& module, const PlayOptions& options, EventPrinter& printer, const CallListener& listener)
        : module_(module), options_(options), printer_(printer), listener_(listener) {}

    void React(const std::string& message) {
        if (message == "UnityLoaded" && !acknowledged_) {
            acknowledged_ = true;
            Call("IntroManager", "UnityLoadedAck");
            Call("ScenesManager", "LoadGame", options_.gameType);
        } else if (message.starts_with("GameLoaded_")) {
            Call(std::string(FindGame(options_.gameType)->entryObject), "initGame");
        }
    }

private:
    void Call(const std::string& object, const std::string& method,
              std::optional<std::string> argument = std::nullopt) {
        const Engine& engine = module_.engine();
        if (listener_) {
            // Between frame n and n + 1 the host's clock reads the start of frame n + 1.
            const double clock = FrameStart(engine.time().FrameCount() + 1, options_.fps);
            listener_(SessionStep{clock, SessionCall{object, method, argument}});
        }
        printer_.Call(MomentOf(engine), object, method, argument);
        const CallResult result = module_.Call(object, method, argument);
        if (const std::optional<std::string> error = CallError(result)) printer_.Error(MomentOf(engine), *error);
    }

    Module& module_;
    const PlayOptions& options_;
    EventPrinter& printer_;
    const CallListener& listener_;
    bool acknowledged_ = false;
};

}  // namespace

Parsed ParsePlayArgs(Args args, PlayOptions& options, std::span<const Option> extra) {
    std::vector<Option> table{
        {"--seconds", "", true, [&](std::string_view v) { options.seconds = PositiveNumber("--seconds", v, 86400.0); }},
        {"--fps", "", true, [&](std::string_view v) { options.fps = PositiveNumber("--fps", v, 1000.0); }},
        {"--seed", "", true, [&](std::string_view v) { options.seed = Seed("--seed", v); }},
        {"--json", "", false, [&](std::string_view) { options.json = true; }},
    };
    table.insert(table.end(), extra.begin(), extra.end());
    const Parsed parsed = ParseArgs(args, table, [&](std::string_view arg) {
        if (!options.gameType.empty()) throw UsageError(fmt::format("unexpected argument '{}'", arg));
        options.gameType = arg;
    });
    if (parsed == Parsed::Help) return parsed;
    if (options.gameType.empty()) throw UsageError("GAME_TYPE is missing");
    if (!GameType::GetSceneName(options.gameType))
        throw UsageError(fmt::format("'{}' is not a game type", options.gameType));
    if (options.seconds * options.fps < 1.0 - kFrameRounding || PlayFrames(options.seconds, options.fps) < 1)
        throw UsageError(fmt::format("--seconds {} is shorter than one frame at --fps {}", NumberText(options.seconds),
                                     NumberText(options.fps)));
    return parsed;
}

std::int64_t PlayFrames(double seconds, double fps) {
    const double wanted = std::ceil(seconds * fps - kFrameRounding);
    // The last frame ends at frames / fps, the moment a recording ends with; a session holds
    // no moment past kMaxSessionSeconds.
    const double most = std::floor(kMaxSessionSeconds * fps);
    auto fit = static_cast<std::int64_t>(most < 1e15 ? most : 1e15);
    while (fit > 0 && FrameStart(fit + 1, fps) > kMaxSessionSeconds) --fit;
    if (!(wanted > 0.0)) return 0;
    return wanted < static_cast<double>(fit) ? static_cast<std::int64_t>(wanted) : fit;
}

RunSummary RunPlay(const PlayOptions& options, EventPrinter& printer, const CallListener& listener,
                   const OutputCheck& outputFailed) {
    Module module({options.seed});
    Engine& engine = module.engine();
    LogToStandardError(engine);
    auto bridge = std::make_shared<PrintingBridge>(engine, printer);
    module.AttachBridge(bridge);
    Host host(module, options, printer, listener);

    const double step = 1.0 / options.fps;
    const std::int64_t frames = PlayFrames(options.seconds, options.fps);
    for (std::int64_t i = 0; i < frames; ++i) {
        module.Frame(step);
        // The host answers between frames, as a real host does.
        for (const std::string& message : bridge->TakeUnanswered()) host.React(message);
        if (outputFailed && outputFailed()) break;
    }

    const RunSummary summary{engine.time().FrameCount(), engine.time().FrameTime(), bridge->Sent()};
    printer.Summary(summary);
    return summary;
}

int Play(Args args) {
    PlayOptions options;
    const std::string usage = fmt::format("{}{}", kPlayUsageHead, kPlayOptionsUsage);
    if (const auto stop = HandleUsage("play", usage, [&] { return ParsePlayArgs(args, options); })) return *stop;

    const auto printer = options.json ? MakeJsonPrinter(PrintLine) : MakeTextPrinter(PrintLine);
    RunPlay(options, *printer, {}, &StandardOutputFailed);
    return kExitOk;
}

}  // namespace ruvo::app
