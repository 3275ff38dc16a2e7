// Recorded host sessions: what a host did and when, one JSON object a line —
//
//     {"at": 0.05, "object": "ScenesManager", "method": "LoadGame", "arg": "KANGAROO_SURFING"}
//     {"at": 2.5, "press": "pause"}
//     {"at": 10}
//
// — an inbound call ("arg" optional), a button pressed by its role, or just a moment to run
// until. `at` is seconds on the host's clock, which starts at 0 with the first frame and
// advances one frame step per frame; it never goes back. `ruvo record` writes sessions and
// `ruvo replay` plays them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Press.h"

namespace ruvo::app {

/// A line longer than this is malformed (a host session line is a few hundred bytes; a
/// configuration argument a few KiB).
inline constexpr std::size_t kMaxSessionLineBytes = 64 * 1024;
/// The latest `at`: a day, as for `ruvo play --seconds`.
inline constexpr double kMaxSessionSeconds = 86400.0;

struct SessionCall {
    std::string object;
    std::string method;
    std::optional<std::string> argument;

    bool operator==(const SessionCall&) const = default;
};

/// One line of a session. An empty action only runs the frames up to `at`.
struct SessionStep {
    double at = 0.0;
    std::variant<std::monostate, SessionCall, ButtonRole> action;
    std::int64_t line = 0;  // where it was read, from 1; 0 when not read

    bool operator==(const SessionStep&) const = default;
};

/// A malformed session line; what() says what is wrong with it.
class SessionError : public std::runtime_error {
public:
    SessionError(std::int64_t line, const std::string& what) : std::runtime_error(what), line_(line) {}
    std::int64_t line() const { return line_; }

private:
    std::int64_t line_;
};

/// A session file that cannot be opened or read; what() names the file and the reason.
struct SessionFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a session line by line: blank lines are skipped, a trailing CR is dropped, unknown
/// members are ignored; a line holding a NUL byte is malformed. The first malformed line throws
/// SessionError. It keeps no step: each is handed back as it is read.
class SessionReader {
public:
    /// The step on the next line (given without its line feed); none for a blank line.
    std::optional<SessionStep> Read(std::string_view line);
    /// The next line is longer than kMaxSessionLineBytes: throws.
    [[noreturn]] void TooLong();

private:
    [[noreturn]] void Fail(const std::string& what) const;

    std::int64_t line_ = 0;
    double lastAt_ = 0.0;
};

/// Every step of the session `text`; throws SessionError.
std::vector<SessionStep> ReadSession(std::string_view text);

/// Receives each step of a session as it is read; returns false to stop the reading.
using StepSink = std::function<bool(const SessionStep& step)>;

/// A session file, checked whole before any of it is used and never held in memory: the
/// constructor reads every line, keeping none, and throws at the first malformed one;
/// ForEachStep then reads it again from the start and hands over each step as it is read. At
/// most one line and one read block are held at a time, whatever the file's size. Input that
/// cannot be read twice (a pipe) is copied to a temporary file while it is checked. The path
/// "-" is standard input.
class CheckedSessionFile {
public:
    /// Throws SessionFileError, or SessionError for the first malformed line.
    explicit CheckedSessionFile(std::string path);
    /// The last step's `at`: when the session ends (0 for one without steps).
    double LastAt() const { return lastAt_; }
    /// Throws SessionFileError — also when the file, read to its end, is not the one checked —
    /// or SessionError for a line changed into a malformed one since it was checked.
    void ForEachStep(const StepSink& sink);

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    std::string path_;
    File file_;
    File copy_;  // of input that cannot be read twice; null otherwise
    // The length and hash of what the check read, to tell a file that changed since.
    std::uint64_t checkedBytes_ = 0;
    std::uint64_t checkedHash_ = 0;
    double lastAt_ = 0.0;
};

/// The line for `step`, without its end, that ReadSession reads back as the same step (`at`
/// exactly, in its shortest round-trip form).
std::string SessionLine(const SessionStep& step);

/// When frame `frame` (the first is 1) starts on the host's clock at `fps` frames a second.
double FrameStart(std::int64_t frame, double fps);
/// Whether a step at `at` is due before frame `frame`: the frame starts at or after `at`,
/// forgiving Time::kTolerance so that a step written as 0.05 goes before the frame that
/// starts at 3/60 s.
bool DueBefore(double at, std::int64_t frame, double fps);

}  // namespace ruvo::app
