// BandPilot: a training game's autopilot on the band ("TEMPO", "ISOMETRY"), a user at the force
// sensor and the host judging them. It reads the band as it is drawn and the player with the
// trigger judged on it, pushes the force that puts that trigger on the band's centre a moment
// ahead (through the module's own mapping in reverse), and judges as a host would: on target
// while the trigger is within the band, the success rate the share of on-target looks so far
// in the set, in per cent. One call per turn: a changed or due on-target flag, then the rate
// once a second, else the force.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "autopilot/Autopilot.h"
#include "platform/Math.h"

namespace ruvo {

class GameMatch;
class Transform;

/// A training game's player as its autopilot reads him, in one frame.
struct TrainedPlayer {
    const Transform* transform = nullptr;
    const GameMatch* match = nullptr;
    /// The trigger that collects items: its offset from him and half height, in his parent's frame.
    float bodyOffsetY = 0.0f;
    float bodyHalfHeight = 0.0f;
    /// The trigger judged on the band: its offset from him in the world.
    float bandBodyOffsetY = 0.0f;
    /// His heights at no force and at the full target force, in his parent's frame.
    float atNoForce = 0.0f;
    float atFullForce = 0.0f;
    /// Whether he may pass under an enemy (StreamRider::mayPassUnder).
    bool mayPassUnder = false;

    /// The force, of `top` at full, that takes him to `y`; clamped to 0..top.
    float ForceFor(float y, float top) const;
};

/// The y of the polyline `line` (points left to right) at `x`; none off its ends.
std::optional<float> BandHeightAt(std::span<const Vec2> line, float x);

class BandPilot {
public:
    std::optional<AutopilotCall> Next(const Engine& engine, const TrainedPlayer& player);

private:
    std::optional<AutopilotCall> Flag(bool onTarget, bool tempo, double now);

    // The set the counts belong to.
    std::optional<std::pair<std::uint64_t, int>> set_;
    long looks_ = 0;
    long onTargetLooks_ = 0;
    std::optional<bool> lastFlag_;
    double flagDueAt_ = 0.0;
    double rateDueAt_ = 0.0;
    double extraAt_ = 0.0;
};

}  // namespace ruvo
