// `ruvo play`: runs the host's side against a module, headless or in a window, and prints every
// call and message. `ruvo record` is play that also writes the calls down, and `ruvo snapshot`
// a silent play that ends in a picture, so all three share the options and the run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Press.h"
#include "app/Printer.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "platform/Math.h"
#include "platform/render/DrawList.h"

namespace ruvo {
class SceneRenderer;
}  // namespace ruvo

namespace ruvo::app {

/// The screen pictures are drawn at unless --size says otherwise.
inline constexpr PixelSize kDefaultPictureSize{1280, 720};
/// The bounds of each side of --size.
inline constexpr int kMinPictureSide = 16;
inline constexpr int kMaxPictureSide = 4096;

/// Who moves the player: --autopilot, --idle, or neither given.
enum class Pilot {
    /// The autopilot headless, the person at the keyboard in a window.
    Default,
    /// The game's autopilot, in a window too.
    Autopilot,
    /// No one: no forces are sent.
    Idle,
};

struct PlayOptions {
    std::string gameType;
    double seconds = 10.0;
    double fps = 60.0;
    std::uint32_t seed = 5489u;
    bool json = false;
    /// startGame's argument; none: the game's DefaultConfig.
    std::optional<std::string> config;
    /// Where to write the picture of the last frame; empty: no picture.
    std::string snapshot;
    /// The screen a picture is drawn at; a window's first size.
    PixelSize size = kDefaultPictureSize;
    /// --size was given (bad usage without a picture or a window to size).
    bool sized = false;
    bool window = false;
    Pilot pilot = Pilot::Default;
    /// The module's info lines go to standard error too, not only its warnings and errors.
    bool verbose = false;
};

/// Whether the game's autopilot plays: asked for, or by default in a headless play.
bool AutopilotPlays(const PlayOptions& options);
/// Whether a window sends the forces of its keys and gamepad: when neither --autopilot nor
/// --idle is given.
bool UserPlays(const PlayOptions& options);

/// The configuration startGame is called with: --config's, or else the game's default.
std::string StartConfig(const PlayOptions& options);

/// The lines of play's usage that describe GAME_TYPE and its options.
extern const std::string_view kPlayOptionsUsage;

/// The options play, record and snapshot share: --fps, --seed, --config, --size, --verbose, and
/// --autopilot or --idle (both: UsageError).
std::vector<Option> SharedPlayOptions(PlayOptions& options);
/// Throws UsageError unless `gameType` is given and is a game type.
void CheckGameType(std::string_view gameType);

/// Reads play's arguments into `options`, with `extra` options of the calling command; checks
/// that GAME_TYPE is given and is a game type, and that the play lasts at least a frame. With
/// --window and no --seconds the play lasts until the window closes (at most
/// kMaxSessionSeconds). Throws UsageError, also for --size without --snapshot or --window.
Parsed ParsePlayArgs(Args args, PlayOptions& options, std::span<const Option> extra = {});

/// The frames a play of `seconds` at `fps` runs: seconds × fps rounded up (forgiving 1e-9 of
/// rounding), but none that ends after kMaxSessionSeconds, so that the moment a recorded play
/// ended can be read back.
std::int64_t PlayFrames(double seconds, double fps);

/// Receives each inbound call and each press just before the host makes it, with the host's
/// clock.
using CallListener = std::function<void(const SessionStep& step)>;

class PlayHost;

/// What the host does in a play besides answering the module: a window's input and display, or
/// knowing when to stop.
class PlayDriver {
public:
    virtual ~PlayDriver() = default;
    /// On the host's turn before each frame; false ends the play instead of running the frame.
    virtual bool BeforeFrame(PlayHost& host) = 0;
    /// After each frame, once the host has answered what it sent; false ends the play there.
    virtual bool AfterFrame(PlayHost& host) = 0;
};

/// Several drivers as one, taking their turns in the order they were added; the first that
/// ends the play ends it, and the ones after it do not take that turn.
class DriverChain final : public PlayDriver {
public:
    /// Adds `driver`; nullptr adds nothing.
    void Add(std::unique_ptr<PlayDriver> driver);
    bool BeforeFrame(PlayHost& host) override;
    bool AfterFrame(PlayHost& host) override;

private:
    std::vector<std::unique_ptr<PlayDriver>> drivers_;
};

/// The host's side of a play: a module with a printing bridge, the host's answers to its
/// messages (the handshake, LoadGame, then initGame and startGame once the game has loaded;
/// a startGame the game takes without starting a match is told on standard error), and the
/// calls and presses a driver adds — each printed and told to the listener with the host's
/// clock.
class PlayHost {
public:
    PlayHost(const PlayOptions& options, EventPrinter& printer, CallListener listener = {});
    ~PlayHost();
    PlayHost(const PlayHost&) = delete;
    PlayHost& operator=(const PlayHost&) = delete;

    Engine& engine() { return module_.engine(); }
    const PlayOptions& options() const { return options_; }
    /// The entry object of the game played ("" for a text that is not a game type).
    std::string_view EntryObject() const { return entry_; }
    /// The host's clock between frames: the start of the frame that runs next.
    double Clock() const;

    /// Makes the call; false when it returned an error (printed).
    bool Call(std::string_view object, std::string_view method,
              std::optional<std::string_view> argument = std::nullopt);
    /// Presses the on-screen button of `role` as a person would; prints the reason when none
    /// takes the press.
    void Press(ButtonRole role);
    /// Clicks the screen at `pixel` (y down from the top-left) as the player did. A click that
    /// raises a button of a role a session knows is told as that press, before the messages
    /// the press caused.
    void Click(Vec2 pixel);

    /// Draws every frame from now on, at the engine's screen size.
    void Draw();
    /// Draws only the frame a picture shows, at the engine's screen size: the last frame of
    /// the run, or with `at` the first one by whose end `at` seconds of game time have passed
    /// if that comes first. Drawing costs far more than a headless frame.
    void DrawPictureOnly(std::optional<double> at = std::nullopt);
    /// The picture of the last frame drawn; nullptr unless Draw or DrawPictureOnly was asked for.
    const DrawList* Picture() const;

    /// Runs up to `frames` frames of 1/fps s, answering the module after each, until `driver`
    /// (when given) ends the play or `outputFailed` (asked after every frame) says yes, showing
    /// its `progress` when given; then prints the summary.
    RunSummary Run(std::int64_t frames, PlayDriver* driver = nullptr, const OutputCheck& outputFailed = {},
                   std::optional<Progress> progress = std::nullopt);

private:
    void React(const std::string& message);
    void Pressed(ButtonRole role);
    void StartGame();
    void DrawPicture();

    const PlayOptions& options_;
    EventPrinter& printer_;
    CallListener listener_;
    Module module_;
    std::shared_ptr<PrintingBridge> bridge_;
    std::string entry_;
    const SceneRenderer* renderer_ = nullptr;  // owned by the engine
    std::unique_ptr<SceneRenderer> picture_;   // DrawPictureOnly's, called by the run itself
    std::optional<double> pictureAt_;
    std::int64_t picturedFrame_ = 0;
    bool acknowledged_ = false;
};

/// A play as its options ask: headless or in a window, played by the autopilot, the person at
/// the window or no one, and the picture of its last frame written where --snapshot says.
class PlayRun {
public:
    PlayRun(const PlayOptions& options, EventPrinter& printer, CallListener listener = {});
    ~PlayRun();

    /// Opens the window --window asks for (and starts drawing when a picture or window needs
    /// it) and readies the autopilot; false, with the reason in `error`, when no window can open.
    bool Open(std::string& error);
    /// Plays (showing its progress on a terminal, headless), prints the summary and writes the
    /// --snapshot picture; false, with the reason in `error`, when the picture cannot be written.
    bool Run(const OutputCheck& outputFailed, RunSummary& summary, std::string& error);

private:
    PlayHost host_;
    DriverChain drivers_;
};

/// Runs `ruvo play GAME_TYPE [options]`; returns the exit status.
int Play(Args args);

}  // namespace ruvo::app
