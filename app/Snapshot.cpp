/*
 * Plays a game with its text discarded up to a moment of game time, then writes the last frame's
 * picture to a file. Snapshot parses the arguments, checks that the file can be written, builds a
 * PlayHost and runs it with two drivers: the one from AutopilotFor, and UntilGameTime, which ends
 * the run once the engine's time reaches the moment. A frame count caps the run as well, for a
 * game whose time stands still.
 */
#include "app/Snapshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/AutopilotDriver.h"
#include "app/Picture.h"
#include "app/Play.h"

namespace ruvo::app {

namespace {

constexpr std::string_view kUsage =
    "usage: ruvo snapshot GAME_TYPE --at S -o FILE.png [--config FILE|JSON] [--seed N] [--fps F]\n"
    "                     [--size WxH] [--autopilot | --idle] [--verbose]\n"
    "\n"
    "Plays as 'ruvo play' does, printing nothing, until S seconds of game time have passed,\n"
    "writes the picture of that frame to FILE.png and prints one line saying what it wrote.\n"
    "The game's autopilot plays unless --idle, so the picture shows a game being played.\n"
    "Status 1 when the picture cannot be written (found before the play starts). Standard\n"
    "error carries the module's warnings and errors, and its progress when it is a terminal\n"
    "and the play takes more than a few seconds.\n"
    "\n"
    "  --at S        the moment of the picture, in seconds of game time (above 0, at most\n"
    "                86400): the first frame at whose end S s have passed; should the game's\n"
    "                time stand still (paused), the frame by which they would have passed at\n"
    "                full speed\n"
    "  -o, --output FILE.png\n"
    "                the picture to write (replaced if it exists)\n"
    "  --config FILE|JSON\n"
    "                startGame's configuration, as for 'ruvo play' (default: the game's own)\n"
    "  --seed N      the module's random seed (default 5489)\n"
    "  --fps F       F frames a second (default 60, at most 1000)\n"
    "  --size WxH    the picture's size in pixels (default 1280x720, each side 16 to 4096)\n"
    "  --autopilot   let the game's autopilot play (the default); a game without one plays\n"
    "                idle (said once on standard error)\n"
    "  --idle        send no forces: the player stays where the game puts him\n"
    "  --verbose     the module's info lines on standard error too\n"
    "  -h, --help    show this help\n"
    "\n"
    "GAME_TYPE: KANGAROO_BREAKOUT KANGAROO_DESERT DRONE JUNGLE KANGAROO_MEMORY KANGAROO_RUGBY\n"
    "           KANGAROO_SCUBA KANGAROO_SMOOTHIE KANGAROO_SURFING\n";

// Ends the play at the first frame that reaches a moment of game time.
class UntilGameTime final : public PlayDriver {
public:
    explicit UntilGameTime(double at) : at_(at) {}
    bool BeforeFrame(PlayHost&) override { return true; }
    // False ends the play. Asking after the frame makes the one that reaches the moment the last
    // one played, so its picture is the one written.
    bool AfterFrame(PlayHost& host) override { return !host.engine().time().Reached(at_); }

private:
    double at_;
};

}  // namespace

int Snapshot(Args args) {
    PlayOptions options;
    // Stays 0 when --at is absent; the option takes only numbers above 0, so the check below can
    // read 0 as missing.
    double at = 0.0;
    std::string output;
    const auto stop = HandleUsage("snapshot", kUsage, [&] {
        std::vector<Option> table = SharedPlayOptions(options);
        table.push_back(
            {"--at", "", true, [&](std::string_view v) { at = PositiveNumber("--at", v, kMaxSessionSeconds); }});
        table.push_back({"--output", "-o", true, [&](std::string_view v) {
                             if (v.empty()) throw UsageError("-o needs a file name");
                             output = v;
                         }});
        // The first argument that is no option is the game type; a second is refused rather than
        // replacing it.
        const Parsed parsed = ParseArgs(args, table, [&](std::string_view arg) {
            if (!options.gameType.empty()) throw UsageError(fmt::format("unexpected argument '{}'", arg));
            options.gameType = arg;
        });
        // Help returns ahead of the checks, so --help works without a game type, --at or -o.
        if (parsed == Parsed::Help) return parsed;
        CheckGameType(options.gameType);
        if (at == 0.0) throw UsageError("--at S is missing");
        if (output.empty()) throw UsageError("-o FILE.png is missing");
        return parsed;
    });
    if (stop) return *stop;
    // Asked before the host is built, so a bad path is reported at once and not after a long play.
    if (const auto refused = RefuseUnwritable("snapshot", output)) return *refused;

    // Declared before the host, which is given a reference to it, and so destroyed after it.
    const auto silent = MakeTextPrinter([](std::string_view) {});
    PlayHost host(options, *silent);
    host.engine().screen().SetSize(options.size.width, options.size.height);
    host.DrawPictureOnly(at);
    DriverChain drivers;
    drivers.Add(AutopilotFor(host));
    drivers.Add(std::make_unique<UntilGameTime>(at));
    // Each frame is at most 1/3 s of game time, whatever the rate; a moment within the first
    // frame's rounding is still that frame's, as there is no picture before it.
    const std::int64_t frames = std::max<std::int64_t>(1, PlayFrames(at, std::max(options.fps, 3.0)));
    // UntilGameTime may stop the run before the frame count does. With --at 10 --fps 1 the count
    // is taken at 3 frames a second, about 30 frames, since 10 frames of at most 1/3 s could not
    // reach 10 s.
    const RunSummary summary = host.Run(frames, &drivers, {}, ProgressOnTerminal(at, false));

    std::string error;
    if (!WritePicture(*host.Picture(), output, host.engine().log(), error)) {
        PrintError(fmt::format("ruvo snapshot: {}\n", error));
        return kExitFailure;
    }
    // Frame and seconds come from the run's summary: they tell where the play ended, which can
    // differ from --at.
    PrintLine(fmt::format("wrote {}: {}x{}, frame {} at {:.2f} s of game time", output, options.size.width,
                          options.size.height, summary.frames, summary.seconds));
    return kExitOk;
}

}  // namespace ruvo::app
