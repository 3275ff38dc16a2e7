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
    int line = 0;  // where it was read, from 1; 0 when not read

    bool operator==(const SessionStep&) const = default;
};

/// A malformed session line; what() says what is wrong with it.
class SessionError : public std::runtime_error {
public:
    SessionError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

/// A session file that cannot be opened or read; what() names the file and the reason.
struct SessionFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a session line by line: blank lines are skipped, a trailing CR is dropped, unknown
/// members are ignored. The first malformed line throws SessionError.
class SessionReader {
public:
    /// The next line, without its line feed.
    void Read(std::string_view line);
    /// The next line is longer than kMaxSessionLineBytes: throws.
    [[noreturn]] void TooLong();
    std::vector<SessionStep> Take() { return std::move(steps_); }

private:
    [[noreturn]] void Fail(const std::string& what) const;

    int line_ = 0;
    double lastAt_ = 0.0;
    std::vector<SessionStep> steps_;
};

/// Every step of the session `text`; throws SessionError.
std::vector<SessionStep> ReadSession(std::string_view text);
/// Every step of the session in the file at `path`; throws SessionFileError or SessionError.
std::vector<SessionStep> ReadSessionFile(const std::string& path);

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
