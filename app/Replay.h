// `ruvo replay`: plays a recorded host session (app/Session.h) against a fresh module and prints
// the messages it sends, the same for the same seed and frame rate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "app/CommandLine.h"
#include "app/Printer.h"
#include "app/Progress.h"
#include "app/Session.h"

namespace ruvo::app {

/// Receives the frame a replay was asked to stop at, right after it ran.
using FrameSink = std::function<void()>;

/// Replays a session on `module`, which has run no frame yet, a step at a time: frames of
/// 1/fps s, each step delivered before the first frame that starts at or after its `at`.
/// Prints every outbound message and every error a call or press returns through `printer`.
class SessionPlayer {
public:
    /// `outputFailed` is asked after every frame; once it says yes no more frames run.
    SessionPlayer(Module& module, double fps, EventPrinter& printer, OutputCheck outputFailed = {});
    /// Runs the frames before `step` and delivers it; false, and nothing delivered, once the
    /// output has failed.
    bool Play(const SessionStep& step);
    /// Hands `sink` the moment `at` on the host's clock, once: right after the frame that starts
    /// at or after it has run, every step up to `at` (presses too) delivered before it.
    void StopAt(double at, FrameSink sink);
    /// Runs on, without calls, to the frame StopAt asked for when the session ended before it.
    void RunToStop();
    /// Shows the replay's progress after every frame.
    void ShowProgress(std::optional<Progress> progress) { progress_ = std::move(progress); }
    RunSummary Summary() const;

private:
    void RunFrame();

    Module& module_;
    double fps_;
    EventPrinter& printer_;
    OutputCheck outputFailed_;
    std::shared_ptr<PrintingBridge> bridge_;
    std::int64_t next_ = 1;  // the frame that runs next
    bool stopped_ = false;
    std::int64_t stopFrame_ = 0;  // 0: none asked for, or handed over
    FrameSink stopSink_;
    std::optional<Progress> progress_;
};

/// Replays `steps` with a SessionPlayer, until the last step.
RunSummary ReplaySession(Module& module, std::span<const SessionStep> steps, double fps, EventPrinter& printer,
                         const OutputCheck& outputFailed = {});

/// Runs `ruvo replay SESSION.jsonl|- [--seed N] [--fps F] [--snapshot FILE.png [--at S]
/// [--size WxH]] [--verbose]`; returns the exit status.
int Replay(Args args);

}  // namespace ruvo::app
