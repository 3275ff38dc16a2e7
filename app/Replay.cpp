/*
 * Plays a recorded session back into a module at a fixed frame step and prints the module's
 * messages and errors. Replay checks the session file whole, then builds the module, the printer
 * and a SessionPlayer, and streams the steps through SessionPlayer::Play. Each of those calls
 * first runs the frames that come before its step and then delivers it, so steps must arrive in
 * time order. ReplaySession drives the same player from steps already in memory and returns the
 * totals.
 */
#include "app/Replay.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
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
    "it starts, with status 2: the file is checked whole, then read again as it is replayed.\n"
    "\n"
    "  --seed N      the module's random seed (default 5489)\n"
    "  --fps F       F frames a second (default 60, at most 1000)\n"
    "  -h, --help    show this help\n";

// The defaults equal those of PlayOptions, so a play recorded without --seed and --fps can be
// replayed without them.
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
        // A second file name is refused. An empty one leaves session empty and is therefore
        // reported as missing below.
        if (!options.session.empty()) throw UsageError(fmt::format("unexpected argument '{}'", arg));
        options.session = arg;
    });
    // Checked only for a run, so that --help works without a file.
    if (parsed == Parsed::Run && options.session.empty()) throw UsageError("SESSION.jsonl is missing");
    return parsed;
}

// Carries out one step's action. An error is printed rather than returned, so a refused call or
// press does not end the replay.
void Deliver(Module& module, const SessionStep& step, EventPrinter& printer) {
    std::visit(
        [&](const auto& action) {
            using Action = std::decay_t<decltype(action)>;
            // Stays empty for a step that holds only a time: neither branch applies, and the
            // step's whole effect is the frames run before it.
            std::optional<std::string> error;
            // Must be decided at compile time, because the lambda is instantiated for each
            // alternative and the others lack these members.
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

// The bridge keeps references to the module's engine and to the printer, so both must outlive it.
SessionPlayer::SessionPlayer(Module& module, double fps, EventPrinter& printer, OutputCheck outputFailed)
    : module_(module),
      fps_(fps),
      printer_(printer),
      outputFailed_(std::move(outputFailed)),
      // Nothing answers the messages here, so the bridge keeps none.
      bridge_(std::make_shared<PrintingBridge>(module.engine(), printer, PrintingBridge::Unanswered::Drop)) {
    module_.AttachBridge(bridge_);
}

bool SessionPlayer::Play(const SessionStep& step) {
    const double frameTime = 1.0 / fps_;
    // next_ carries over between calls, so no frame runs twice, and a step at the same time as the
    // one before it runs none. At 60 frames a second, a step at 0.04 follows the frames starting
    // at 0, 0.0167 and 0.0333 and precedes the one at 0.05.
    for (; !stopped_ && !DueBefore(step.at, next_, fps_); ++next_) {
        module_.Frame(frameTime);
        // Asked after each frame, so a long stretch without steps also ends once the output fails.
        // An empty check never stops the run.
        stopped_ = outputFailed_ && outputFailed_();
    }
    // Once stopped, later calls run no frames and deliver nothing either.
    if (stopped_) return false;
    Deliver(module_, step, printer_);
    return true;
}

// Also usable after an early stop: it reads the engine's counters and the bridge's own count,
// which rises even though no message is kept.
RunSummary SessionPlayer::Summary() const {
    const Time& time = module_.engine().time();
    return {time.FrameCount(), time.FrameTime(), bridge_->Sent()};
}

RunSummary ReplaySession(Module& module, std::span<const SessionStep> steps, double fps, EventPrinter& printer,
                         const OutputCheck& outputFailed) {
    SessionPlayer player(module, fps, printer, outputFailed);
    // When Play returns false the remaining steps are skipped, and the summary covers what ran
    // until then.
    for (const SessionStep& step : steps)
        if (!player.Play(step)) break;
    return player.Summary();
}

int Replay(Args args) {
    ReplayOptions options;
    if (const auto stop = HandleUsage("replay", kUsage, [&] { return ParseReplayArgs(args, options); })) return *stop;

    // The whole file is checked before anything runs, then read again as it is replayed.
    std::optional<CheckedSessionFile> session;
    // No module exists yet, so a file that fails here ends the command before any frame has run.
    try {
        session.emplace(options.session);
    } catch (const SessionFileError& error) {
        PrintError(fmt::format("ruvo replay: {}\n", error.what()));
        return kExitUsage;
    } catch (const SessionError& error) {
        PrintError(fmt::format("ruvo replay: {}:{}: {}\n", options.session, error.line(), error.what()));
        return kExitUsage;
    }

    Module module({options.seed});
    LogToStandardError(module.engine());
    const auto printer = MakeJsonPrinter(PrintLine);
    // Declared after the module and the printer, so it is destroyed before the objects it refers
    // to.
    SessionPlayer player(module, options.fps, *printer, &StandardOutputFailed);
    try {
        // Passes Play's result on, so that the reader learns when the player has stopped.
        session->ForEachStep([&](const SessionStep& step) { return player.Play(step); });
    } catch (const SessionFileError& error) {
        PrintError(fmt::format("ruvo replay: {}\n", error.what()));
        // Not the usage status given above, since by now the file had passed its check and the
        // replay had begun.
        return kExitFailure;
    } catch (const SessionError& error) {
        PrintError(fmt::format("ruvo replay: {}:{}: {} (the file changed while it was replayed)\n", options.session,
                   error.line(), error.what()));
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace ruvo::app
