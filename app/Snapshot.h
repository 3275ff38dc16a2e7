// `ruvo snapshot`: plays as `ruvo play` does, silently, up to a moment of game time, and writes
// the picture of that frame — a look at a game without a display.
#pragma once

#include "app/CommandLine.h"

namespace ruvo::app {

/// Runs `ruvo snapshot GAME_TYPE --at S -o FILE.png [options]`; returns the exit status.
int Snapshot(Args args);

}  // namespace ruvo::app
