// How the command-line host shows what passes between it and the module: inbound calls,
// outbound messages, the errors calls return, and a closing summary — as text for people or as
// JSON Lines for machines. play, record and replay print through the same printers, so one
// event reads the same in all three.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "module/Module.h"

namespace ruvo::app {

/// When something happened: on the host's clock (the frames run so far × the frame step, the
/// clock session lines are written on), the frames run so far, and the frame's game time where
/// it differs from the host's clock (after a pause or a freeze, or with frames longer than the
/// game takes).
struct Moment {
    double at = 0.0;
    std::int64_t frame = 0;
    std::optional<double> game;
};
/// The moment of `engine` now, whose frames are 1/fps s each.
Moment MomentOf(const Engine& engine, double fps);

/// The numbers of a whole run.
struct RunSummary {
    std::int64_t frames = 0;
    double seconds = 0.0;  // game time
    std::int64_t messages = 0;
};

/// Receives each printed line, without its end.
using LineOutput = std::function<void(std::string_view line)>;
/// Whether the output has failed (a full disk): the runs ask once a frame and stop when it has.
using OutputCheck = std::function<bool()>;

class EventPrinter {
public:
    virtual ~EventPrinter() = default;
    virtual void Call(Moment when, std::string_view object, std::string_view method,
                      std::optional<std::string_view> argument) = 0;
    virtual void Message(Moment when, std::string_view text) = 0;
    /// The on-screen button of `role` ("pause") pressed by the host.
    virtual void Press(Moment when, std::string_view role) = 0;
    /// An error a call (or a press) returned.
    virtual void Error(Moment when, std::string_view text) = 0;
    virtual void Summary(const RunSummary& summary) = 0;
};

/// "→ Object.method argument" (the argument as ShownArgument gives it), "→ press role",
/// "← message", "  (error)", "N frames, S s of game time, M messages sent".
std::unique_ptr<EventPrinter> MakeTextPrinter(LineOutput out);
/// {"at":..,"frame":..,"call":{"object":..,"method":..,"arg":..}} ("arg" only when given; every
/// line has "game":.. after "at" where the game time differs),
/// {"at":..,"frame":..,"press":..}, {"at":..,"frame":..,"message":..},
/// {"at":..,"frame":..,"error":..}, {"summary":{"frames":..,"seconds":..,"messages":..}}.
std::unique_ptr<EventPrinter> MakeJsonPrinter(LineOutput out);

/// Arguments longer than this many bytes are summarised in text.
inline constexpr std::size_t kShownArgumentBytes = 100;
/// A call's argument as the text printer shows it, on one line: each run of white space (the
/// line ends of a configuration file) as one space; past kShownArgumentBytes, the first of them
/// (never cutting a UTF-8 character) followed by "… (N bytes)".
std::string ShownArgument(std::string_view argument);

/// The error text of a call that was neither handled nor queued: the text it raised, or else
/// its outcome's name ("no such object"); nullopt for a call that went through.
std::optional<std::string> CallError(const CallResult& result);

/// The shortest text that reads back as the same double ("0.3", "0.30000000000000004", "1e-07"):
/// valid JSON, and the same on every run and machine. Non-finite values, which JSON cannot hold,
/// are written as 0.
std::string NumberText(double value);
/// `text` as a quoted, escaped JSON string; bytes that are not well-formed UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

/// The bridge of the command-line host: prints each outbound message as it leaves, with the
/// moment it left, and keeps it for the host's next turn — or, for a host that answers nothing
/// (a replay), keeps nothing.
class PrintingBridge : public HostBridge {
public:
    enum class Unanswered { Keep, Drop };

    PrintingBridge(const Engine& engine, double fps, EventPrinter& printer, Unanswered unanswered = Unanswered::Keep)
        : engine_(engine), fps_(fps), printer_(printer), keep_(unanswered == Unanswered::Keep) {}
    void Send(std::string_view message) override;

    /// Holds the printing of the messages sent from now on until Release, for an action whose
    /// line can only be printed once it is known what it did (a click that pressed a button).
    void Hold() { holding_ = true; }
    /// Prints the messages held, with the moments they left, and prints as they leave again.
    void Release();

    /// The messages sent since the last call, in order (none when they are dropped).
    std::vector<std::string> TakeUnanswered() { return std::exchange(unanswered_, {}); }
    std::int64_t Sent() const { return sent_; }

private:
    const Engine& engine_;
    double fps_;
    EventPrinter& printer_;
    bool keep_;
    bool holding_ = false;
    std::vector<std::pair<Moment, std::string>> held_;
    std::vector<std::string> unanswered_;
    std::int64_t sent_ = 0;
};

/// Logs the module's warnings and errors on standard error, "[level] line", and its info lines
/// too when `verbose`.
void LogToStandardError(Engine& engine, bool verbose);

}  // namespace ruvo::app
