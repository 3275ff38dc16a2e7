// `ruvo play`: runs the host's side against a module, headless, and prints every call and
// message. `ruvo record` is play that also writes the calls down, so both share the options and
// the run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Printer.h"
#include "app/Session.h"

namespace ruvo::app {

struct PlayOptions {
    std::string gameType;
    double seconds = 10.0;
    double fps = 60.0;
    std::uint32_t seed = 5489u;
    bool json = false;
};

/// The lines of play's usage that describe GAME_TYPE and its options.
extern const std::string_view kPlayOptionsUsage;

/// Reads play's arguments into `options`, with `extra` options of the calling command; checks
/// that GAME_TYPE is given and is a game type, and that the play lasts at least a frame. Throws
/// UsageError.
Parsed ParsePlayArgs(Args args, PlayOptions& options, std::span<const Option> extra = {});

/// The frames a play of `seconds` at `fps` runs: seconds × fps rounded up (forgiving 1e-9 of
/// rounding), but none that ends after kMaxSessionSeconds, so that the moment a recorded play
/// ended can be read back.
std::int64_t PlayFrames(double seconds, double fps);

/// Receives each inbound call just before the host makes it, with the host's clock.
using CallListener = std::function<void(const SessionStep& call)>;

/// Plays as `options` say: the handshake, LoadGame, initGame, for the given seconds at the given
/// frame rate, printing every call, message and error and then the summary through `printer`.
/// `outputFailed` is asked after every frame; once it says yes the play ends there.
RunSummary RunPlay(const PlayOptions& options, EventPrinter& printer, const CallListener& listener = {},
                   const OutputCheck& outputFailed = {});

/// Runs `ruvo play GAME_TYPE [options]`; returns the exit status.
int Play(Args args);

}  // namespace ruvo::app
