// A windowed play: the scene shown in a resizable window every frame, its sound played, and the
// keyboard, mouse and gamepad turned into the host's calls and presses as a person at the
// platforms would make them (the mapping is InputForces.h's).
#pragma once

#include <memory>
#include <string>

#include "app/Pacing.h"
#include "app/Play.h"

namespace ruvo::app {

/// Opens a window of the options' size for `host`'s play, which must outlive it. Before each
/// frame it hands on the frame's input — clicks to the screen, P and M as presses, then the
/// forces the entry object takes, unless another pilot was asked for (UserPlays) — and gives the engine the window's drawable size; after each
/// it shows the frame, queues its sound, keeps the screen awake while the module asks it to and
/// waits for `pacer`. Closing the window or pressing
/// Escape ends the play. nullptr, with the reason in `error`, when no window can open (no
/// display, or a ruvo built without SDL).
std::unique_ptr<PlayDriver> OpenWindow(PlayHost& host, std::string& error, Pacer pacer = RealTimePacer());

}  // namespace ruvo::app
