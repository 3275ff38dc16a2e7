/*
 * Plays the host's part against a module: arguments become PlayOptions, PlayRun::Open prepares a
 * window, drawing and autopilot as those ask, and Run steps the frames. What the module sends is
 * taken from the bridge after each frame and answered by React, whose calls pass through
 * PlayHost::Call, so the listener and the printer see them like a driver's calls. Drivers take a
 * turn before and after a frame, and either turn can end the play. Open has to come before Run,
 * because it fills the driver chain and starts the drawing that Run's picture is taken from. The
 * host keeps references to the options and the printer, so both must outlive it.
 */
#include "app/Play.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/AutopilotDriver.h"
#include "app/ConfigOption.h"
#include "app/DefaultConfigs.h"
#include "app/Picture.h"
#include "app/Window.h"
#include "games/Catalog.h"
#include "match/GameMatch.h"
#include "module/Module.h"
#include "platform/Failure.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Pointer.h"

namespace ruvo::app {

// The limits and game types here are plain text and follow no constant: 1000 for --fps is repeated
// in SharedPlayOptions, 16 and 4096 in kMinPictureSide and kMaxPictureSide. A change to one needs
// a change to the other.
const std::string_view kPlayOptionsUsage =
    "  --seconds S   play for S seconds of the host's clock (default 10, at most 86400): S × F\n"
    "                frames rounded up, none of them ending after 86400 s; S must be at least\n"
    "                one frame (1/F s)\n"
    "  --fps F       F frames a second (default 60, at most 1000); a frame is at most 1/3 s\n"
    "                of game time, so below 3 frames a second less game time passes than S\n"
    "  --seed N      the module's random seed (default 5489)\n"
    "  --json        print JSON Lines instead of text: {\"at\",\"frame\",\"call\"} for each call,\n"
    "                {\"at\",\"frame\",\"press\"} for each press, {\"at\",\"frame\",\"message\"} for\n"
    "                each message, {\"at\",\"frame\",\"error\"} for each error, then\n"
    "                {\"summary\":{\"frames\",\"seconds\",\"messages\"}}; 'at' is the host's clock\n"
    "                (frames run × 1/F s), and \"game\" beside it the game time where that differs\n"
    "  --config FILE|JSON\n"
    "                startGame's configuration: the text of FILE (a regular file of at most\n"
    "                64 KiB), or else the argument itself, which must be a JSON object (bad\n"
    "                usage otherwise). The module judges what it holds; when the game takes\n"
    "                startGame but starts no match, that is said on standard error. Default:\n"
    "                the game's own default, a set of 30 s with a target of 10 (shown in full\n"
    "                with --json)\n"
    "  --snapshot FILE.png\n"
    "                write the picture of the last frame to FILE.png (status 1 when it cannot,\n"
    "                found before the play starts)\n"
    "  --size WxH    the picture's size in pixels (default 1280x720, each side 16 to 4096);\n"
    "                with --window, the window's first size; bad usage without either\n"
    "  --window      play in a window, in real time, until it is closed or Escape is pressed\n"
    "                (or, when given, S seconds have passed); status 1 where no window can\n"
    "                open (no display). For a game that takes setPlatformForces, the arrows\n"
    "                or W, A, S, D (or a gamepad's left stick) shift the weight between the\n"
    "                platforms: 400 units an axis, even at rest, 85/15 while a key is held.\n"
    "                For a game that takes setForce, Space (or Up, where the game takes no\n"
    "                platform forces) pushes up to a top while held, and the mouse wheel sets\n"
    "                the level the push falls back to. Forces are sent when they change, at\n"
    "                most 10 times a second. P presses the pause button, M the mute button,\n"
    "                and a click clicks the screen where it is\n"
    "  --autopilot   let the game's autopilot play: it reads the scene and sends the forces a\n"
    "                skilled player would, when they change and at most 10 times a second.\n"
    "                The default without --window; with it, the autopilot plays in the window\n"
    "                instead of the keys. A game without an autopilot plays idle (said once\n"
    "                on standard error)\n"
    "  --idle        send no forces, not even the keys' in a window: the player stays where\n"
    "                the game puts him\n"
    "  --verbose     the module's info lines on standard error too (a copy of every match's\n"
    "                end, among others); without it, only its warnings and errors\n"
    "  -h, --help    show this help\n"
    "\n"
    "A headless run that takes more than a few seconds shows its progress on standard error\n"
    "when that is a terminal (and standard output is not).\n"
    "\n"
    "GAME_TYPE: KANGAROO_BREAKOUT KANGAROO_DESERT DRONE JUNGLE KANGAROO_MEMORY KANGAROO_RUGBY\n"
    "           KANGAROO_SCUBA KANGAROO_SMOOTHIE KANGAROO_SURFING\n";

namespace {

// How far seconds × fps may fall short of a whole number of frames and still count as it.
constexpr double kFrameRounding = 1e-9;

constexpr std::string_view kPlayUsageHead =
    "usage: ruvo play GAME_TYPE [--seconds S] [--fps F] [--seed N] [--json] [--config FILE|JSON]\n"
    "                 [--snapshot FILE.png] [--size WxH] [--window] [--autopilot | --idle]\n"
    "                 [--verbose]\n"
    "\n"
    "Plays the host's part against the module, headless unless --window: the handshake,\n"
    "LoadGame GAME_TYPE, then initGame and startGame with the configuration, and the forces of\n"
    "the game's autopilot (headless, unless --idle) or of the keys (in a window). Prints every\n"
    "inbound call as '→ Object.method argument' (a long argument summarised), every press as\n"
    "'→ press role', every outbound message as '← message', every error a call returns as\n"
    "'  (error)', and a summary line.\n"
    "\n";

// Pilot::Default doubles as "not chosen yet", so repeating one option is accepted (--idle --idle)
// while --idle after --autopilot throws, in either order.
void ChoosePilot(PlayOptions& options, Pilot pilot) {
    if (options.pilot != Pilot::Default && options.pilot != pilot)
        throw UsageError("--autopilot and --idle cannot be given together");
    options.pilot = pilot;
}

}  // namespace

// A given configuration is passed on as it is, even when empty. A game without a default gets an
// empty string, which startGame still receives as an argument.
std::string StartConfig(const PlayOptions& options) {
    return options.config ? *options.config : DefaultConfig(options.gameType).value_or("");
}

// The handlers write through to the caller's `options`, so the table must not be used after that
// object is gone. Nothing is written until the parser runs a handler.
std::vector<Option> SharedPlayOptions(PlayOptions& options) {
    return {
        {"--fps", "", true, [&](std::string_view v) { options.fps = PositiveNumber("--fps", v, 1000.0); }},
        {"--seed", "", true, [&](std::string_view v) { options.seed = Seed("--seed", v); }},
        {"--config", "", true, [&](std::string_view v) { options.config = ConfigText(v); }},
        {"--size", "", true,
         [&](std::string_view v) {
             options.size = SizeValue("--size", v, kMinPictureSide, kMaxPictureSide);
             // The size has a default, so its value cannot show whether --size was given: an
             // explicit 1280x720 looks the same. ParsePlayArgs needs to know, to refuse a size
             // that nothing uses.
             options.sized = true;
         }},
        {"--verbose", "", false, [&](std::string_view) { options.verbose = true; }},
        {"--autopilot", "", false, [&](std::string_view) { ChoosePilot(options, Pilot::Autopilot); }},
        {"--idle", "", false, [&](std::string_view) { ChoosePilot(options, Pilot::Idle); }},
    };
}

// With no pilot option this is true headless and false in a window; --autopilot makes it true in
// both, --idle false in both.
bool AutopilotPlays(const PlayOptions& options) {
    return options.pilot == Pilot::Autopilot || (options.pilot == Pilot::Default && !options.window);
}

// Does not look at `window`: in a headless play without a pilot option this and AutopilotPlays are
// both true, so the answer has a meaning only where there is a window to take input from.
bool UserPlays(const PlayOptions& options) { return options.pilot == Pilot::Default; }

void CheckGameType(std::string_view gameType) {
    if (gameType.empty()) throw UsageError("GAME_TYPE is missing");
    if (FindGame(gameType) == nullptr) throw UsageError(fmt::format("'{}' is not a game type", gameType));
}

// Handlers only store values; whatever depends on several options is checked after all arguments
// are read, so --fps may come before or after --seconds.
Parsed ParsePlayArgs(Args args, PlayOptions& options, std::span<const Option> extra) {
    // Set by --seconds, since the default of 10 s cannot be told from a given 10.
    bool timed = false;
    std::vector<Option> table = SharedPlayOptions(options);
    table.insert(table.end(), {
        {"--seconds", "", true,
         [&](std::string_view v) {
             options.seconds = PositiveNumber("--seconds", v, kMaxSessionSeconds);
             timed = true;
         }},
        {"--json", "", false, [&](std::string_view) { options.json = true; }},
        {"--snapshot", "", true,
         [&](std::string_view v) {
             if (v.empty()) throw UsageError("--snapshot needs a file name");
             options.snapshot = v;
         }},
        {"--window", "", false, [&](std::string_view) { options.window = true; }},
    });
    table.insert(table.end(), extra.begin(), extra.end());
    const Parsed parsed = ParseArgs(args, table, [&](std::string_view arg) {
        // A game type already stored marks this as a second positional argument.
        if (!options.gameType.empty()) throw UsageError(fmt::format("unexpected argument '{}'", arg));
        options.gameType = arg;
    });
    // Help leaves before the checks, so it works without a GAME_TYPE.
    if (parsed == Parsed::Help) return parsed;
    CheckGameType(options.gameType);
    // Must precede the frame check below, which has to judge the length the play will really have.
    if (options.window && !timed) options.seconds = kMaxSessionSeconds;
    // PlayFrames alone would let a short play through, as it rounds up: 0.01 s at 60 frames a
    // second is 0.6 frames and would become 1. The product test refuses that. The second test
    // catches a product just under 1, forgiven as rounding, when not even one frame ends within
    // the session limit.
    if (options.seconds * options.fps < 1.0 - kFrameRounding || PlayFrames(options.seconds, options.fps) < 1)
        throw UsageError(fmt::format("--seconds {} is shorter than one frame at --fps {}", NumberText(options.seconds),
                                     NumberText(options.fps)));
    if (options.sized && !options.window && options.snapshot.empty())
        throw UsageError("--size needs --snapshot or --window: nothing else is drawn");
    return parsed;
}

// Takes the smaller of two counts: the frames wanted and the frames that fit in a session. 2.5 s
// at 3 frames a second is 7.5, so 8 frames; a product of 600.0000000001 stays 600, because the
// rounding allowance is taken off before rounding up.
std::int64_t PlayFrames(double seconds, double fps) {
    const double wanted = std::ceil(seconds * fps - kFrameRounding);
    // The last frame ends at frames / fps, the moment a recording ends with; a session holds
    // no moment past kMaxSessionSeconds.
    const double most = std::floor(kMaxSessionSeconds * fps);
    // The cap keeps the cast within int64 for a huge fps, where converting the double would be
    // undefined. FrameStart(fit + 1) is the end of frame `fit`, so the loop below drops frames
    // that floating-point rounding pushed past the limit.
    auto fit = static_cast<std::int64_t>(most < 1e15 ? most : 1e15);
    while (fit > 0 && FrameStart(fit + 1, fps) > kMaxSessionSeconds) --fit;
    // Written as a negation so that NaN also gives 0 frames, along with zero and negative
    // products.
    if (!(wanted > 0.0)) return 0;
    // Compared as doubles first, so a `wanted` too large for int64 is never cast.
    return wanted < static_cast<double>(fit) ? static_cast<std::int64_t>(wanted) : fit;
}

// Open relies on nullptr being dropped: it passes on what AutopilotFor returns without looking at
// it.
void DriverChain::Add(std::unique_ptr<PlayDriver> driver) {
    if (driver) drivers_.push_back(std::move(driver));
}

// all_of stops at the first false, which is what keeps later drivers from taking the turn. An
// empty chain returns true, so a play without drivers runs its full length.
bool DriverChain::BeforeFrame(PlayHost& host) {
    return std::ranges::all_of(drivers_, [&](const auto& driver) { return driver->BeforeFrame(host); });
}

// A driver may have had its BeforeFrame and still miss this turn, when one ahead of it ends the
// play here.
bool DriverChain::AfterFrame(PlayHost& host) {
    return std::ranges::all_of(drivers_, [&](const auto& driver) { return driver->AfterFrame(host); });
}

// The bridge is built from the module's engine, so module_ has to stay declared before bridge_ in
// the class: members are initialised in that order, whatever the order of this list.
PlayHost::PlayHost(const PlayOptions& options, EventPrinter& printer, CallListener listener)
    : options_(options),
      printer_(printer),
      listener_(std::move(listener)),
      module_({options.seed}),
      bridge_(std::make_shared<PrintingBridge>(module_.engine(), options.fps, printer)) {
    LogToStandardError(module_.engine(), options.verbose);
    module_.AttachBridge(bridge_);
    // An unknown game type leaves entry_ empty, and React then never calls initGame or startGame.
    if (const GameDescriptor* game = FindGame(options.gameType)) entry_ = game->entryObject;
}

// Defined here because the header only forward-declares SceneRenderer, and destroying picture_
// needs the complete type.
PlayHost::~PlayHost() = default;

// Worked out from the frame count, so no error builds up over a long play: after 60 frames at 60 a
// second it is the start of frame 61, 1 s.
double PlayHost::Clock() const {
    // Between frame n and n + 1 the host's clock reads the start of frame n + 1.
    return FrameStart(module_.engine().time().FrameCount() + 1, options_.fps);
}

// The listener and the printer are told before the module is called, so a call stands ahead of the
// messages it causes, and is told even when it then fails.
bool PlayHost::Call(std::string_view object, std::string_view method, std::optional<std::string_view> argument) {
    const Engine& engine = module_.engine();
    if (listener_) {
        std::optional<std::string> kept;
        // Copied because the step owns its strings, while the caller's view may not last. No
        // argument stays distinct from an empty one.
        if (argument) kept.emplace(*argument);
        listener_(SessionStep{Clock(), SessionCall{std::string(object), std::string(method), std::move(kept)}});
    }
    printer_.Call(MomentOf(engine, options_.fps), object, method, argument);
    const CallResult result = module_.Call(object, method, argument);
    const std::optional<std::string> error = CallError(result);
    if (error) printer_.Error(MomentOf(engine, options_.fps), *error);
    return !error;
}

void PlayHost::Press(ButtonRole role) {
    Pressed(role);
    // The press has been told by now, even if no button takes it; the reason then follows as an
    // error.
    if (const std::optional<std::string> error = PressButton(module_, role))
        printer_.Error(MomentOf(module_.engine(), options_.fps), *error);
}

// Shared by Press, which tells before pressing, and Click, which can tell only afterwards.
void PlayHost::Pressed(ButtonRole role) {
    if (listener_) listener_(SessionStep{Clock(), role});
    printer_.Press(MomentOf(module_.engine(), options_.fps), RoleName(role));
}

void PlayHost::Click(Vec2 pixel) {
    // What the click pressed is known only once it is made, and its messages go out while it is.
    bridge_->Hold();
    const ui::ClickResult result = ui::Click(module_.engine(), pixel);
    // Only a click that ended as Clicked, on a button that can still be reached and whose role is
    // in kButtonRoles, is told as a press. Other clicks are still made, but leave no press line
    // and no step for the listener.
    if (result.outcome == ui::ClickResult::Outcome::Clicked)
        if (const ui::Button* button = result.button.Get())
            if (std::ranges::find(kButtonRoles, button->role) != kButtonRoles.end()) Pressed(button->role);
    // Prints the held messages after the press line, with the moments at which they were sent.
    bridge_->Release();
}

void PlayHost::Draw() {
    if (renderer_ != nullptr) return;
    auto renderer = std::make_unique<SceneRenderer>();
    // Taken before the move below empties the unique_ptr. The engine owns the renderer from then
    // on; this pointer only reads its list.
    renderer_ = renderer.get();
    module_.engine().AttachRenderer(std::move(renderer));
}

// Does nothing once drawing has been asked for in either way, so a second call cannot change `at`.
// This renderer is not attached to the engine, so frames cost no drawing until Run calls
// DrawPicture.
void PlayHost::DrawPictureOnly(std::optional<double> at) {
    if (renderer_ != nullptr || picture_ != nullptr) return;
    picture_ = std::make_unique<SceneRenderer>();
    pictureAt_ = at;
}

// The attached renderer comes first, as it draws every frame. The list belongs to its renderer, so
// the pointer must not outlive the host.
const DrawList* PlayHost::Picture() const {
    if (renderer_ != nullptr) return &renderer_->list();
    return picture_ != nullptr ? &picture_->list() : nullptr;
}

void PlayHost::DrawPicture() {
    Engine& engine = module_.engine();
    // Noted before rendering, so that Run does not try a failed picture of the same frame again at
    // its end.
    picturedFrame_ = engine.time().FrameCount();
    try {
        picture_->Render(engine);
    } catch (...) {
        // A renderer's failure is logged and goes no further: the play and its summary carry on.
        engine.log().Error("renderer failed: {}", CurrentExceptionText());
    }
}

// Messages other than these two get no answer. The text after "GameLoaded_" is not compared with
// the game asked for, and each such message starts the game again; only the handshake is limited
// to once.
void PlayHost::React(const std::string& message) {
    if (message == "UnityLoaded" && !acknowledged_) {
        acknowledged_ = true;
        Call("IntroManager", "UnityLoadedAck");
        Call("ScenesManager", "LoadGame", options_.gameType);
    } else if (message.starts_with("GameLoaded_") && !entry_.empty()) {
        // The result is not used: startGame follows even when initGame returned an error, which
        // Call has printed.
        Call(entry_, "initGame");
        StartGame();
    }
}

void PlayHost::StartGame() {
    // A refused configuration starts no match.
    const auto matchesStarted = [this]() -> std::optional<std::uint64_t> {
        const GameMatch* match = engine().FindObjectOfType<GameMatch>();
        if (match == nullptr) return std::nullopt;
        return match->matchesStarted();
    };
    const std::optional<std::uint64_t> before = matchesStarted();
    // An error from the call itself is already printed, so the notice below is left for a call
    // that succeeded without effect.
    if (!Call(entry_, "startGame", StartConfig(options_))) return;
    const std::optional<std::uint64_t> after = matchesStarted();
    // A count going from 0 to 1 is quiet; 0 staying 0, or no GameMatch to ask afterwards, prints
    // the notice.
    if (!after || after == before)
        PrintError(fmt::format("ruvo: no match started: {} took startGame but not its configuration\n", entry_));
}

// One turn is BeforeFrame, the frame, its picture, the answers, AfterFrame, progress and the
// output check. The host's answers thus take effect before the next frame.
RunSummary PlayHost::Run(std::int64_t frames, PlayDriver* driver, const OutputCheck& outputFailed,
                         std::optional<Progress> progress) {
    const double step = 1.0 / options_.fps;
    const Time& time = module_.engine().time();
    for (std::int64_t i = 0; i < frames; ++i) {
        if (driver != nullptr && !driver->BeforeFrame(*this)) break;
        module_.Frame(step);
        // Drawn as the frame ends, as an attached renderer would, before the host answers.
        if (picture_ && (i + 1 == frames || (pictureAt_ && time.Reached(*pictureAt_)))) DrawPicture();
        // The host answers between frames, as a real host does.
        for (const std::string& message : bridge_->TakeUnanswered()) React(message);
        // Kept rather than acted on at once, so that the progress counts this frame before the
        // loop ends.
        const bool goOn = driver == nullptr || driver->AfterFrame(*this);
        if (progress) progress->Update(static_cast<double>(time.FrameCount()) / options_.fps, time.FrameCount());
        if (!goOn || (outputFailed && outputFailed())) break;
    }
    // Ended before the summary is printed, also when the run stopped early.
    if (progress) progress->Finish();
    // A run ended early by a driver or the output: its picture is of how it was left.
    if (picture_ && picturedFrame_ != time.FrameCount()) DrawPicture();
    // Frames and time come from the engine, not from this loop. The seconds are game time: 10
    // frames at 2 a second take 5 s of the host's clock but about 3.33 s here, as a frame passes
    // at most 1/3 s.
    const RunSummary summary{time.FrameCount(), time.FrameTime(), bridge_->Sent()};
    printer_.Summary(summary);
    return summary;
}

PlayRun::PlayRun(const PlayOptions& options, EventPrinter& printer, CallListener listener)
    : host_(options, printer, std::move(listener)) {}

// drivers_ is declared after host_, so the drivers are destroyed first, while the host they were
// made for still exists.
PlayRun::~PlayRun() = default;

bool PlayRun::Open(std::string& error) {
    const PlayOptions& options = host_.options();
    if (options.window) {
        std::unique_ptr<PlayDriver> window = OpenWindow(host_, error);
        if (!window) return false;
        drivers_.Add(std::move(window));
    }
    if (options.window || !options.snapshot.empty()) {
        // Set before drawing starts, since both ways of drawing use the engine's screen size.
        host_.engine().screen().SetSize(options.size.width, options.size.height);
        // A window needs every frame drawn, and that also serves --snapshot, as Picture then
        // returns the window's last list. A snapshot alone draws just the last frame.
        if (options.window) {
            host_.Draw();
        } else {
            host_.DrawPictureOnly();
        }
    }
    // After the window's turn, which may end the play before the autopilot's.
    drivers_.Add(AutopilotFor(host_));
    return true;
}

bool PlayRun::Run(const OutputCheck& outputFailed, RunSummary& summary, std::string& error) {
    const PlayOptions& options = host_.options();
    const std::int64_t frames = PlayFrames(options.seconds, options.fps);
    std::optional<Progress> progress;
    // The total is the length of the whole frames, not options.seconds: 2.5 s at 3 frames a second
    // makes 8 frames, about 2.67 s, which is where Run's updates end.
    if (!options.window) progress = ProgressOnTerminal(static_cast<double>(frames) / options.fps, true);
    summary = host_.Run(frames, &drivers_, outputFailed, std::move(progress));
    if (options.snapshot.empty()) return true;
    // Open starts the drawing; without it there is no picture to write.
    const DrawList* picture = host_.Picture();
    // Without a picture an empty list is passed, so the failure and its reason come from
    // WritePicture as well.
    return WritePicture(picture != nullptr ? *picture : DrawList{}, options.snapshot, host_.engine().log(), error);
}

int Play(Args args) {
    PlayOptions options;
    const std::string usage = fmt::format("{}{}", kPlayUsageHead, kPlayOptionsUsage);
    if (const auto stop = HandleUsage("play", usage, [&] { return ParsePlayArgs(args, options); })) return *stop;
    // Asked before anything runs, so an unwritable place is reported without waiting for the play
    // to end.
    if (const auto refused = RefuseUnwritable("play", options.snapshot)) return *refused;

    // Declared before `run`, whose host refers to it, and therefore destroyed after it.
    const auto printer = options.json ? MakeJsonPrinter(PrintLine) : MakeTextPrinter(PrintLine);
    PlayRun run(options, *printer);
    std::string error;
    RunSummary summary;
    // Run is skipped when Open fails; either way `error` holds the reason printed below.
    if (!run.Open(error) || !run.Run(&StandardOutputFailed, summary, error)) {
        PrintError(fmt::format("ruvo play: {}\n", error));
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace ruvo::app
