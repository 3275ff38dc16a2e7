// `ruvo replay`: plays a recorded host session (app/Session.h) against a fresh module and prints
// the messages it sends, the same for the same seed and frame rate.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/CommandLine.h"
#include "app/Printer.h"
#include "app/Session.h"

namespace ruvo::app {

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
    RunSummary Summary() const;

private:
    Module& module_;
    double fps_;
    EventPrinter& printer_;
    OutputCheck outputFailed_;
    std::shared_ptr<PrintingBridge> bridge_;
    std::int64_t next_ = 1;  // the frame that runs next
    bool stopped_ = false;
};

/// Replays `steps` with a SessionPlayer, until the last step.
RunSummary ReplaySession(Module& module, std::span<const SessionStep> steps, double fps, EventPrinter& printer,
                         const OutputCheck& outputFailed = {});

/// Runs `ruvo replay SESSION.jsonl [--seed N] [--fps F]`; returns the exit status.
int Replay(Args args);

}  // namespace ruvo::app
