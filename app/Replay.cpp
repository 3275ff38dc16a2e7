/*
 * Turns a timed session into fixed-step frames of a module, with the session's calls and presses
 * put between them. Replay reads the session twice: once to check it, then step by step into
 * SessionPlayer::Play, which runs frames until a step is due and delivers it. Messages leave
 * through the bridge that the player attaches on construction, and errors go to the same printer.
 * A picture is taken either by a sink set with StopAt before the first step, or after the last
 * frame has run.
 */
#include "app/Replay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/Picture.h"
#include "app/Play.h"
#include "platform/render/SceneRenderer.h"

namespace ruvo::app {

namespace {

constexpr std::string_view kUsage =
    "usage: ruvo replay SESSION.jsonl|- [--seed N] [--fps F] [--snapshot FILE.png [--at S] [--size WxH]]\n"
    "                   [--verbose]\n"
    "\n"
    "Replays a recorded host session against the module and prints each outbound message as\n"
    "{\"at\":seconds,\"frame\":n,\"message\":\"...\"} and each error a call returns as\n"
    "{\"at\":seconds,\"frame\":n,\"error\":\"...\"}, one JSON object a line; 'at' is the host's\n"
    "clock, as in the session (the frames run × 1/F s), 'frame' the frames run when it was\n"
    "sent, and \"game\" beside 'at' the game time where that differs (after a pause). Frames\n"
    "run at a fixed step from time 0; a session line at time t is delivered before the first\n"
    "frame that starts at or after t. The same session, seed and frame rate print the same,\n"
    "byte for byte. '-' reads the session from standard input.\n"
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
    "  --snapshot FILE.png\n"
    "                also write the picture of one moment of the replay to FILE.png (status 1\n"
    "                when it cannot, found before the replay starts)\n"
    "  --at S        that moment, in seconds of the host's clock (above 0, at most 86400): the\n"
    "                frame that starts at or after S, every session line up to S (presses too)\n"
    "                delivered before it; past the session's end the replay runs on, without\n"
    "                calls, to it. Default: the replay's last frame\n"
    "  --size WxH    the picture's size in pixels (default 1280x720, each side 16 to 4096)\n"
    "  --verbose     the module's info lines on standard error too, not only its warnings\n"
    "                and errors\n"
    "  -h, --help    show this help\n"
    "\n"
    "A replay that takes more than a few seconds shows its progress on standard error when\n"
    "that is a terminal (and standard output is not).\n";

// The frame rate and seed defaults are also written out in kUsage, so the two must change
// together.
struct ReplayOptions {
    std::string session;
    double fps = 60.0;
    std::uint32_t seed = 5489u;
    std::string snapshot;
    std::optional<double> at;
    std::optional<PixelSize> size;
    bool verbose = false;
};

Parsed ParseReplayArgs(Args args, ReplayOptions& options) {
    const Option table[] = {
        {"--seed", "", true, [&](std::string_view v) { options.seed = Seed("--seed", v); }},
        {"--fps", "", true, [&](std::string_view v) { options.fps = PositiveNumber("--fps", v, 1000.0); }},
        {"--snapshot", "", true,
         [&](std::string_view v) {
             // An empty `snapshot` stands for no picture asked for in the rest of the code, so an
             // empty name has to be refused here.
             if (v.empty()) throw UsageError("--snapshot needs a file name");
             options.snapshot = v;
         }},
        {"--at", "", true, [&](std::string_view v) { options.at = PositiveNumber("--at", v, kMaxSessionSeconds); }},
        {"--size", "", true,
         [&](std::string_view v) { options.size = SizeValue("--size", v, kMinPictureSide, kMaxPictureSide); }},
        {"--verbose", "", false, [&](std::string_view) { options.verbose = true; }},
    };
    const Parsed parsed = ParseArgs(args, table, [&](std::string_view arg) {
        if (!options.session.empty()) throw UsageError(fmt::format("unexpected argument '{}'", arg));
        options.session = arg;
    });
    if (parsed == Parsed::Help) return parsed;
    if (options.session.empty()) throw UsageError("SESSION.jsonl is missing");
    // When both options are given without a snapshot, the error names --at.
    if (options.snapshot.empty() && (options.at || options.size))
        throw UsageError(fmt::format("{} needs --snapshot", options.at ? "--at" : "--size"));
    return parsed;
}

// Hands one step to the module and prints the error it returns, if there is one. A step that holds
// neither a call nor a press matches no branch: its effect is only that Play has run the frames up
// to its time.
void Deliver(Module& module, double fps, const SessionStep& step, EventPrinter& printer) {
    std::visit(
        [&](const auto& action) {
            using Action = std::decay_t<decltype(action)>;
            std::optional<std::string> error;
            if constexpr (std::is_same_v<Action, SessionCall>) {
                error = CallError(module.Call(action.object, action.method, action.argument));
            } else if constexpr (std::is_same_v<Action, ButtonRole>) {
                error = PressButton(module, action);
            }
            if (error) printer.Error(MomentOf(module.engine(), fps), *error);
        },
        step.action);
}

}  // namespace

// The module, its engine and the printer are held by reference, here and in the bridge, so they
// must outlive the player. The player keeps its own share of the bridge because Summary reads the
// number of messages from it.
SessionPlayer::SessionPlayer(Module& module, double fps, EventPrinter& printer, OutputCheck outputFailed)
    : module_(module),
      fps_(fps),
      printer_(printer),
      outputFailed_(std::move(outputFailed)),
      // Nothing answers the messages here, so the bridge keeps none.
      bridge_(std::make_shared<PrintingBridge>(module.engine(), fps, printer, PrintingBridge::Unanswered::Drop)) {
    module_.AttachBridge(bridge_);
}

// Until the increment below, `next_` is the number of the frame that has just run, which is why
// the stop frame is compared before it.
void SessionPlayer::RunFrame() {
    module_.Frame(1.0 / fps_);
    if (next_ == stopFrame_) {
        stopFrame_ = 0;
        // The sink is moved out and the stop frame cleared before the call, so the sink runs once
        // and RunToStop's loop can end.
        std::exchange(stopSink_, {})();
    }
    ++next_;
    // `next_` now counts one past the frames run: after 60 frames at 60 fps it is 61, which gives
    // 1.0 s done and 60 frames.
    if (progress_) progress_->Update(FrameStart(next_, fps_), next_ - 1);
    // An empty check counts as an output that has not failed.
    stopped_ = outputFailed_ && outputFailed_();
}

// At 60 fps, a step at 0.5 s waits for 30 frames, tolerance aside, since frame 31 starts at 30/60
// s. Further steps at the same time find that frame due already and are delivered in order with no
// frame between them.
bool SessionPlayer::Play(const SessionStep& step) {
    while (!stopped_ && !DueBefore(step.at, next_, fps_)) RunFrame();
    if (stopped_) return false;
    Deliver(module_, fps_, step, printer_);
    return true;
}

// The guess for 0.5 s at 60 fps is floor(30) + 1 = frame 31. Rounding in the product or the
// tolerance in DueBefore can put it off, so the two loops settle it with the same test that Play
// uses; a step at `at` and the sink therefore agree on the frame.
void SessionPlayer::StopAt(double at, FrameSink sink) {
    // The first frame a step at `at` is due before: from its start rounded down, forward.
    auto frame = static_cast<std::int64_t>(std::max(0.0, std::floor(at * fps_))) + 1;
    while (frame > 1 && DueBefore(at, frame - 1, fps_)) --frame;
    while (!DueBefore(at, frame, fps_)) ++frame;
    // RunFrame looks for an exact match, so a frame that has already run would never be met and
    // RunToStop would not end; the next frame is taken instead.
    stopFrame_ = std::max(frame, next_);
    stopSink_ = std::move(sink);
}

// When no stop is pending this runs no frame and just clears the progress line, so it can be
// called after any session.
void SessionPlayer::RunToStop() {
    while (!stopped_ && stopFrame_ != 0) RunFrame();
    if (progress_) progress_->Finish();
}

// Frames and time come from the engine's clock, while the messages are counted by the bridge.
RunSummary SessionPlayer::Summary() const {
    const Time& time = module_.engine().time();
    return {time.FrameCount(), time.FrameTime(), bridge_->Sent()};
}

// A failed output ends the loop early, and the summary then covers what had run by that point.
RunSummary ReplaySession(Module& module, std::span<const SessionStep> steps, double fps, EventPrinter& printer,
                         const OutputCheck& outputFailed) {
    SessionPlayer player(module, fps, printer, outputFailed);
    for (const SessionStep& step : steps)
        if (!player.Play(step)) break;
    return player.Summary();
}

// Trouble found before the first frame, in the options or the session, returns the usage status; a
// session that fails during the replay, or a picture that could not be written, returns the
// failure status.
int Replay(Args args) {
    ReplayOptions options;
    if (const auto stop = HandleUsage("replay", kUsage, [&] { return ParseReplayArgs(args, options); })) return *stop;
    if (const auto refused = RefuseUnwritable("replay", options.snapshot)) return *refused;

    // The whole file is checked before anything runs, then read again as it is replayed.
    std::optional<CheckedSessionFile> session;
    try {
        session.emplace(options.session);
    } catch (const SessionFileError& error) {
        PrintError(fmt::format("ruvo replay: {}\n", error.what()));
        return kExitUsage;
    } catch (const SessionError& error) {
        PrintError(fmt::format("ruvo replay: {}:{}: {}\n", options.session, error.line(), error.what()));
        return kExitUsage;
    }

    // The module and printer are declared before the player, so they are destroyed after it.
    Module module({options.seed});
    LogToStandardError(module.engine(), options.verbose);
    const auto printer = MakeJsonPrinter(PrintLine);
    SessionPlayer player(module, options.fps, *printer, &StandardOutputFailed);
    // The total is the later of the session's last step and --at, because the replay runs on to
    // --at: a session ending at 10 s with --at 25 counts to 25 s.
    player.ShowProgress(ProgressOnTerminal(std::max(session->LastAt(), options.at.value_or(0.0)), true));

    std::optional<std::string> pictureError;
    const SceneRenderer* renderer = nullptr;
    // Runs only once `renderer` is set below. With --at it is called in the middle of the replay,
    // so a failure is kept for the end and the remaining steps still play.
    const auto writePicture = [&] {
        std::string error;
        if (!WritePicture(renderer->list(), options.snapshot, module.engine().log(), error)) pictureError = error;
    };
    if (!options.snapshot.empty()) {
        const PixelSize size = options.size.value_or(kDefaultPictureSize);
        // The size is set before any frame runs, so the whole replay runs at the picture's size.
        module.engine().screen().SetSize(size.width, size.height);
        auto drawing = std::make_unique<SceneRenderer>();
        // The plain pointer is taken before ownership moves to the engine, and is used for reading
        // the drawn list later.
        renderer = drawing.get();
        module.engine().AttachRenderer(std::move(drawing));
        if (options.at) player.StopAt(*options.at, writePicture);
    }
    try {
        // Play returning false, once the output has failed, ends the reading as well.
        session->ForEachStep([&](const SessionStep& step) { return player.Play(step); });
    } catch (const SessionFileError& error) {
        PrintError(fmt::format("ruvo replay: {}\n", error.what()));
        return kExitFailure;
    } catch (const SessionError& error) {
        PrintError(fmt::format("ruvo replay: {}:{}: {} (the file changed while it was replayed)\n", options.session,
                   error.line(), error.what()));
        return kExitFailure;
    }
    player.RunToStop();
    // With --at the sink has had its turn by now; without it, the renderer's list is read here,
    // after the last frame.
    if (renderer != nullptr && !options.at) writePicture();
    if (pictureError) {
        PrintError(fmt::format("ruvo replay: {}\n", *pictureError));
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace ruvo::app
