/*
 * Shows a run's progress on one terminal line that is rewritten in place. Update measures wall
 * time from the construction and limits how often it writes, and Finish wipes the line if one is
 * showing.
 */
#include "app/Progress.h"

#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <utility>

#include "app/CommandLine.h"

namespace ruvo::app {

namespace {

// Back to the line's start; erase from there to its end.
constexpr std::string_view kLineStart = "\r";
constexpr std::string_view kEraseLine = "\x1b[K";

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Progress::Progress(double totalSeconds, Output out, WallClock wall)
    : total_(totalSeconds), out_(std::move(out)), wall_(std::move(wall)), start_(wall_()) {}

void Progress::Update(double doneSeconds, std::int64_t frames) {
    const double now = wall_();
    const double elapsed = now - start_;
    // Until the first showing only the quiet time counts; after it, the refresh interval does too.
    // Past this line `elapsed` is at least 3 s, so the division below is never by zero.
    if (elapsed < kQuietSeconds || (shown_ && now - shownAt_ < kRefreshSeconds)) return;
    shown_ = true;
    shownAt_ = now;
    const double rate = static_cast<double>(frames) / elapsed;
    // Erasing after the text removes what a longer earlier line left behind.
    out_(fmt::format("{}{:.1f} of {:.1f} s, {:.0f} frames a second{}", kLineStart, doneSeconds, total_, rate,
                     kEraseLine));
}

void Progress::Finish() {
    if (shown_) out_(fmt::format("{}{}", kLineStart, kEraseLine));
    shown_ = false;
}

std::optional<Progress> ProgressOnTerminal(double totalSeconds, bool printsWhileRunning) {
    if (::isatty(STDERR_FILENO) != 1 || (printsWhileRunning && ::isatty(STDOUT_FILENO) == 1)) return std::nullopt;
    return Progress(totalSeconds, &PrintError, &SteadySeconds);
}

}  // namespace ruvo::app
