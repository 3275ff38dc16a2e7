// Pacing a windowed play to real time: each frame of 1/fps s is shown no sooner than its moment
// on the wall clock, so the game runs at its real speed, as a person plays it.
#pragma once

#include <functional>

namespace ruvo::app {

/// Called after each frame of a windowed play with the frame's step; returns when the next
/// frame may begin.
using Pacer = std::function<void(double frameSeconds)>;

/// Waits until the frame's moment: the sum of the steps since the first frame, on the steady
/// clock. When the frames have fallen more than a quarter of a second behind (a stall, a slow
/// machine) the schedule starts afresh from now instead of rushing to catch up.
Pacer RealTimePacer();

}  // namespace ruvo::app
