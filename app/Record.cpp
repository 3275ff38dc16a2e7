#include "app/Record.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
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
        const std::string line = SessionLine(step) + '\n';
        if (error_ == 0 && (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
                            std::fflush(file_.get()) != 0))
            error_ = errno != 0 ? errno : EIO;
    }
    /// Closes the file; the errno of the first failure to write it, or 0.
    int Close() {
        if (std::fclose(file_.release()) != 0 && error_ == 0) error_ = errno != 0 ? errno : EIO;
        return error_;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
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
    const RunSummary summary = RunPlay(options, *printer, [&](const SessionStep& call) { session.Write(call); });
    // The replay runs up to here: the start of the frame that would have come next.
    session.Write(SessionStep{FrameStart(summary.frames + 1, options.fps), {}});
    if (const int error = session.Close(); error != 0) {
        fmt::print(stderr, "ruvo record: writing '{}' failed: {}\n", output, std::strerror(error));
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace ruvo::app
