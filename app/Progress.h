// The progress of a long headless run, for a person watching it in a terminal: how much of the
// run's time is done and how fast the frames go, on one line of standard error that is
// rewritten in place and cleared at the end. A run that is over in a few seconds shows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace ruvo::app {

class Progress {
public:
    /// Seconds of wall time from any fixed start.
    using WallClock = std::function<double()>;
    /// Receives the text to write as it is (carriage returns and the erasing of the line in it).
    using Output = std::function<void(std::string_view text)>;

    /// Wall time a run takes before its progress shows, and between two showings.
    static constexpr double kQuietSeconds = 3.0;
    static constexpr double kRefreshSeconds = 0.5;

    /// A run of `totalSeconds` on the host's clock.
    Progress(double totalSeconds, Output out, WallClock wall);

    /// After each frame: `doneSeconds` of the host's clock and `frames` run so far.
    void Update(double doneSeconds, std::int64_t frames);
    /// Clears the line, when one was shown.
    void Finish();

private:
    double total_;
    Output out_;
    WallClock wall_;
    double start_;
    double shownAt_ = 0.0;
    bool shown_ = false;
};

/// Progress on standard error, on the steady clock, when standard error is a terminal; none
/// otherwise, and none for a run that `printsWhileRunning` to a standard output that is a
/// terminal too (its lines would break the progress line).
std::optional<Progress> ProgressOnTerminal(double totalSeconds, bool printsWhileRunning);

}  // namespace ruvo::app
