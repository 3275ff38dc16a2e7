#include "app/Replay.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace ruvo::app {

namespace {

constexpr std::string_view kUsage =
    "usage: ruvo replay SESSION.jsonl [--seed N] [--fps F]\n"
    "\n"
    "Replays a recorded host session against the module and prints each outbound message as\n"
    "{\"at\":seconds,\"frame\":n,\"message\":\"...\"} and each error a call returns as\n"
    "{\"at\":seconds,\"frame\":n,\"error\":\"...\"}, one JSON object a line; 'at' is the game\n"
    "time and 'frame' the frames run when it was sent. Frames run at a fixed step from time 0;\n"
    "a session line at time t is delivered before the first frame that starts at or after t.\n"
    "The same session, seed and frame rate print the same, byte for byte.\n"
    "\n"
    "SESSION.jsonl, one JSON object a line (blank lines are skipped):\n"
    "  {\"at\": seconds, \"object\": \"...\", \"method\": \"...\", \"arg\": \"...\"}\n"
    "                                 a call (\"arg\" optional)\n"
    "  {\"at\": seconds, \"press\": \"pause|mute|end|redo|back\"}\n"
    "                                 a button pressed by its role\n"
    "  {\"at\": seconds}                run until then\n"
    "'at' runs from 0 to 86400 and never goes back. A malformed line stops the replay before\n"
    "it starts, with status 2.\n"
    "\n"
    "  --seed N      the module's random seed (default 5489)\n"
    "  --fps F       F frames a second (default 60, at most 1000)\n"
    "  -h, --help    show this help\n";

struct ReplayOptions {
    std::string session;
    double fps = 60.0;
    std::uint32_t seed = 5489u;
};

Parsed ParseReplayArgs(Args args, ReplayOptions& options) {
    const Option table[] = {
        {"--seed", "", true, [&](std::string_view v) { options.seed = Seed("--seed", v); }},
        {"--fps", "", true, [&](std::string_view v) { options.fps = PositiveNumber("--fps", v, 1000.0); }},
    };
    const Parsed parsed = ParseArgs(args, table, [&](std::string_view arg) {
        if (!options.session.empty()) throw UsageError(fmt::format("unexpected argument '{}'", arg));
        options.session = arg;
    });
    if (parsed == Parsed::Run && options.session.empty()) throw UsageError("SESSION.jsonl is missing");
    return parsed;
}

void Deliver(Module& module, const SessionStep& step, EventPrinter& printer) {
    std::visit(
        [&](const auto& action) {
            using Action = std::decay_t<decltype(action)>;
            std::optional<std::string> error;
            if constexpr (std::is_same_v<Action, SessionCall>) {
                error = CallError(module.Call(action.object, action.method, action.argument));
            } else if constexpr (std::is_same_v<Action, ButtonRole>) {
                error = PressButton(module, action);
            }
            if (error) printer.Error(MomentOf(module.engine()), *error);
        },
        step.action);
}

}  // namespace

RunSummary ReplaySession(Module& module, std::span<const SessionStep> steps, double fps, EventPrinter& printer) {
    Engine& engine = module.engine();
    auto bridge = std::make_shared<PrintingBridge>(engine, printer);
    module.AttachBridge(bridge);

    const double step = 1.0 / fps;
    std::int64_t next = 1;  // the frame that runs next
    for (const SessionStep& due : steps) {
        for (; !DueBefore(due.at, next, fps); ++next) module.Frame(step);
        Deliver(module, due, printer);
    }
    return {engine.time().FrameCount(), engine.time().FrameTime(), bridge->Sent()};
}

int Replay(Args args) {
    ReplayOptions options;
    if (const auto stop = HandleUsage("replay", kUsage, [&] { return ParseReplayArgs(args, options); })) return *stop;

    std::vector<SessionStep> steps;
    try {
        steps = ReadSessionFile(options.session);
    } catch (const SessionFileError& error) {
        fmt::print(stderr, "ruvo replay: {}\n", error.what());
        return kExitUsage;
    } catch (const SessionError& error) {
        fmt::print(stderr, "ruvo replay: {}:{}: {}\n", options.session, error.line(), error.what());
        return kExitUsage;
    }

    Module module({options.seed});
    LogToStandardError(module.engine());
    const auto printer = MakeJsonPrinter(PrintLine);
    ReplaySession(module, steps, options.fps, *printer);
    return kExitOk;
}

}  // namespace ruvo::app
