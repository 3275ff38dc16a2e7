// Poses: ready-made StatePose poses for the states the games share — a card or a character
// shaking its head, vanishing, hopping for joy or drooping. Each lasts the seconds named with
// it, so the animator state it shows can be given that length, and ends back at rest (the
// vanish ends at scale 0 and stays there).
#pragma once

#include "presentation/scenery/StatePose.h"

namespace ruvo::poses {

inline constexpr float kShakeSeconds = 0.5f;
inline constexpr float kVanishSeconds = 0.4f;
inline constexpr float kHopSeconds = 0.45f;
inline constexpr float kDroopSeconds = 0.6f;

/// A turn wobbling ±8° a few times, dying out, back to 0 at kShakeSeconds.
Pose Shake();
/// A slight pop (scale up to about 1.15), then shrinking to 0 at kVanishSeconds; holds 0 after.
Pose Vanish();
/// Up 0.4 units and back down, landing at kHopSeconds.
Pose Hop();
/// Down 0.15 units with a slight turn, held, then back at kDroopSeconds.
Pose Droop();

}  // namespace ruvo::poses
