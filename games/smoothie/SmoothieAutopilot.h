// The Smoothie autopilot: a skilled player at the force sensor. Before a frame where its call could
// go, it reads the beach — Ruvo, his trigger and his band, the fruit flying in — and holds the
// force that puts Ruvo at the height of the next fruit still to reach him, through the module's own
// mapping in reverse (the band's bottom at no force, its top at the set's target).
#pragma once

#include <memory>

#include "autopilot/Autopilot.h"

namespace ruvo {

/// The force that puts Ruvo's centre at height `y` of a band from `low` (no force) to `high`
/// (the target force `target`); a height beyond the band asks for its end. None without a band
/// or a positive target, or for a height that is not a number.
std::optional<float> SmoothieForceFor(float y, float low, float high, float target);

/// Reads the SmoothiePlayerController and its BoxCollider2D, and the SmoothieCollectable fruit
/// still running as the spawner keeps them, each by its CircleCollider2D; sends setForce while
/// Ruvo takes input.
std::unique_ptr<Autopilot> MakeSmoothieAutopilot();

}  // namespace ruvo
