// What a person at the keyboard or a gamepad stands for in a windowed play: the weight on the
// two force platforms (setPlatformForces, autopilot/PlatformForcesCall.h) or the push on a
// single sensor (setForce). Plain functions of the input and the previous value, so the mapping
// is the same whatever reads the keys.
#pragma once

#include <string>
#include <string_view>

#include "autopilot/PlatformForcesCall.h"
#include "host/records/PlatformForces.h"
#include "platform/Math.h"

namespace ruvo::app {

/// The most of an axis's weight on one side, with a key held or the stick pushed all the way.
inline constexpr float kMostShare = 0.85f;
/// How long the weight takes to move from even to kMostShare.
inline constexpr double kShiftSeconds = 0.25;

/// The input that steers the weight: arrows or WASD held, and a gamepad's stick.
struct SteerInput {
    bool left = false, right = false, forward = false, backward = false;
    /// Each axis -1..1, y forward; beyond is taken as the end, a non-finite axis as 0.
    Vec2 stick{0.0f};
};

/// The forces `seconds` after `previous`. Each axis's share (first of first + second, up of up
/// + down) moves towards the one the input asks for — even at rest, kMostShare towards a held
/// key's side, in proportion for the stick (both add up, to the end) — at a pace that covers
/// even to kMostShare in kShiftSeconds; each axis then weighs kAxisWeight. A previous axis of
/// no weight (or not finite) counts as even; a negative or non-finite step as 0.
PlatformForces NextPlatformForces(const PlatformForces& previous, const SteerInput& input, double seconds);

/// Seconds a held key takes to push from 0 to the top.
inline constexpr double kRiseSeconds = 1.0;
/// Seconds the push takes to fall from the top to 0 once released.
inline constexpr double kFallSeconds = 0.5;
/// Wheel notches from 0 to the top.
inline constexpr float kWheelNotches = 20.0f;

/// The input that pushes a single sensor: a key held, and the mouse wheel.
struct PushInput {
    bool held = false;
    /// Notches rolled up (positive) or down this frame; non-finite counts as 0.
    float wheelNotches = 0.0f;
};

/// The push on a single sensor: what is sent, and the level the wheel has set, to which it
/// settles while no key is held.
struct Push {
    float force = 0.0f;
    float rest = 0.0f;

    bool operator==(const Push&) const = default;
};

/// The push `seconds` after `previous`, within 0..`top`: the wheel moves the rest level by
/// top / kWheelNotches a notch; then the force rises towards the top while a key is held
/// (0 to the top in kRiseSeconds) and otherwise goes towards the rest level (falling from the
/// top to 0 in kFallSeconds, rising as it would for a key). A top that is not a positive finite
/// number leaves nothing to push: {0, 0}. A negative or non-finite step counts as 0.
Push NextPush(const Push& previous, const PushInput& input, double seconds, float top);
/// setForce's argument: the force in hundredths, in the shortest form ("3.25", "12.5", "0").
std::string PushText(float force);

/// The top of the push when the configuration has no usable set target: 1.25 × the default
/// configuration's target of 10.
inline constexpr float kDefaultTopForce = 12.5f;
/// The top of the push for `config`: 1.25 × the largest set target it holds (a little room
/// past the goal), or kDefaultTopForce when it holds none above 0 or the module would refuse it.
float TopForce(std::string_view config);

}  // namespace ruvo::app
