// `ruvo record`: play that also writes every inbound call down as a session, which
// `ruvo replay` plays back to the same messages.
#pragma once

#include "app/CommandLine.h"

namespace ruvo::app {

/// Runs `ruvo record GAME_TYPE -o SESSION.jsonl [play's options]`; returns the exit status.
int Record(Args args);

}  // namespace ruvo::app
