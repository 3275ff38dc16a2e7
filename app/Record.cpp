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

namespace ruvo::app {

namespace {

constexpr std::string_view kRecordUsageHead =
    "usage: ruvo record GAME_TYPE -o SESSION.jsonl [--seconds S] [--fps F] [--seed N] [--json]\n"
    "\n"
    "Plays as 'ruvo play' does and writes every inbound call it makes, with the time on the\n"
    "host's clock, to SESSION.jsonl (one JSON object a line), ending with the moment the play\n"
    "ended. 'ruvo replay SESSION.jsonl' with the same --seed and --fps prints the same messages.\n"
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
        if (parsed == Parsed::Run && output.empty()) throw UsageError("-o SESSION.jsonl is missing");
        return parsed;
    });
    if (stop) return *stop;

    SessionFile session(output);
    if (!session.IsOpen()) {
        fmt::print(stderr, "ruvo record: cannot write '{}': {}\n", output, std::strerror(errno));
        return kExitUsage;
    }
    const auto printer = options.json ? MakeJsonPrinter(PrintLine) : MakeTextPrinter(PrintLine);
    const RunSummary summary =
        RunPlay(options, *printer, [&](const SessionStep& call) { session.Write(call); }, &StandardOutputFailed);
    // The replay runs up to here: the start of the frame that would have come next (at most
    // kMaxSessionSeconds, as PlayFrames sees to).
    session.Write(SessionStep{FrameStart(summary.frames + 1, options.fps), {}});
    if (const std::optional<std::string> error = session.Close()) {
        fmt::print(stderr, "ruvo record: writing '{}' failed{}{}\n", output, error->empty() ? "" : ": ", *error);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace ruvo::app
