// `ruvo replay`: plays a recorded host session (app/Session.h) against a fresh module and prints
// the messages it sends, the same for the same seed and frame rate.
#pragma once

#include <span>

#include "app/CommandLine.h"
#include "app/Printer.h"
#include "app/Session.h"

namespace ruvo::app {

/// Replays `steps` on `module`, which has run no frame yet: frames of 1/fps s, each step
/// delivered before the first frame that starts at or after its `at`, until the last step.
/// Prints every outbound message and every error a call or press returns through `printer`.
RunSummary ReplaySession(Module& module, std::span<const SessionStep> steps, double fps, EventPrinter& printer);

/// Runs `ruvo replay SESSION.jsonl [--seed N] [--fps F]`; returns the exit status.
int Replay(Args args);

}  // namespace ruvo::app
