#include "app/Record.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/Play.h"
#include "app/Session.h"
#include "games/Catalog.h"

namespace ruvo::app {

namespace {

constexpr std::string_view kRecordUsageHead =
    "usage: ruvo record GAME_TYPE -o SESSION.jsonl [--seconds S] [--fps F] [--seed N] [--json]\n"
    "                   [--config FILE|JSON] [--snapshot FILE.png] [--size WxH] [--window]\n"
    "                   [--autopilot | --idle] [--verbose]\n"
    "\n"
    "Plays as 'ruvo play' does and writes every inbound call and press it makes, with the time\n"
    "on the host's clock, to SESSION.jsonl (one JSON object a line), ending with the moment the\n"
    "play ended. 'ruvo replay SESSION.jsonl' with the same --seed and --fps prints the same\n"
    "messages; the autopilot's calls are written like any other. In a window, a click is\n"
    "written as the press of the button it raised when that button has a role a session knows\n"
    "(pause, mute, end, redo, back); any other click is not written, and the replay may\n"
    "differ from the play after it. The configuration must fit in\n"
    "a session line (64 KiB, written as a JSON string) and be UTF-8 text.\n"
    "\n"
    "  -o, --output SESSION.jsonl\n"
    "                the session file to write (replaced if it exists)\n";

// Writes the session as it is played, a line at a time, so an interrupted play leaves
// everything up to its last call.
class SessionFile {
public:
    explicit SessionFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb"), &std::fclose) {}
    bool IsOpen() const { return file_ != nullptr; }

    void Write(const SessionStep& step) {
        if (failed_) return;
        const std::string line = SessionLine(step) + '\n';
        errno = 0;
        if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() || std::fflush(file_.get()) != 0)
            Fail();
    }
    /// Closes the file; why the first write or the closing failed ("" when the system gave no
    /// reason), or none when the whole session was written.
    std::optional<std::string> Close() {
        errno = 0;
        if (std::fclose(file_.release()) != 0 && !failed_) Fail();
        if (!failed_) return std::nullopt;
        return error_ != 0 ? std::string(std::strerror(error_)) : std::string();
    }

private:
    void Fail() {
        failed_ = true;
        error_ = errno;  // 0 when the library did not say why
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    bool failed_ = false;
    int error_ = 0;
};

// The longest `at` a session line may hold, as text ("86399.999999999985" and the like).
constexpr std::size_t kLongestAtBytes = 24;

// startGame's argument is written into one session line, which replay reads only up to
// kMaxSessionLineBytes, and only as UTF-8 text (other bytes would be written as U+FFFD, and
// replayed as a configuration the play never sent).
void CheckRecordable(const PlayOptions& options) {
    const GameDescriptor* game = FindGame(options.gameType);
    if (game == nullptr) return;
    const SessionStep start{0.0, SessionCall{std::string(game->entryObject), "startGame", StartConfig(options)}};
    const std::string line = SessionLine(start);
    const std::size_t bytes = line.size() - NumberText(0.0).size() + kLongestAtBytes;
    if (bytes > kMaxSessionLineBytes)
        throw UsageError(fmt::format("the configuration takes {} bytes in a session line, which holds {}", bytes,
                                     kMaxSessionLineBytes));
    if (ReadSession(line).at(0).action != start.action)
        throw UsageError("the configuration is not UTF-8 text, which is all a session line holds");
}

}  // namespace

int Record(Args args) {
    PlayOptions options;
    std::string output;
    const Option outputOption{"--output", "-o", true, [&](std::string_view value) {
                                  if (value.empty()) throw UsageError("-o needs a file name");
                                  output = value;
                              }};
    const std::string usage = fmt::format("{}{}", kRecordUsageHead, kPlayOptionsUsage);
    const auto stop = HandleUsage("record", usage, [&] {
        const Parsed parsed = ParsePlayArgs(args, options, {&outputOption, 1});
        if (parsed == Parsed::Help) return parsed;
        if (output.empty()) throw UsageError("-o SESSION.jsonl is missing");
        CheckRecordable(options);
        return parsed;
    });
    if (stop) return *stop;
    if (const auto refused = RefuseUnwritable("record", options.snapshot)) return *refused;

    const auto printer = options.json ? MakeJsonPrinter(PrintLine) : MakeTextPrinter(PrintLine);
    std::optional<SessionFile> session;
    PlayRun run(options, *printer, [&](const SessionStep& step) {
        if (session) session->Write(step);
    });
    // The window first: a play that cannot open one leaves no session behind.
    std::string error;
    if (!run.Open(error)) {
        PrintError(fmt::format("ruvo record: {}\n", error));
        return kExitFailure;
    }
    session.emplace(output);
    if (!session->IsOpen()) {
        PrintError(fmt::format("ruvo record: cannot write '{}': {}\n", output, std::strerror(errno)));
        return kExitUsage;
    }
    RunSummary summary;
    const bool pictured = run.Run(&StandardOutputFailed, summary, error);
    // The replay runs up to here: the start of the frame that would have come next (at most
    // kMaxSessionSeconds, as PlayFrames sees to).
    session->Write(SessionStep{FrameStart(summary.frames + 1, options.fps), {}});
    if (const std::optional<std::string> failure = session->Close()) {
        PrintError(
            fmt::format("ruvo record: writing '{}' failed{}{}\n", output, failure->empty() ? "" : ": ", *failure));
        return kExitFailure;
    }
    if (!pictured) {
        PrintError(fmt::format("ruvo record: {}\n", error));
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace ruvo::app
