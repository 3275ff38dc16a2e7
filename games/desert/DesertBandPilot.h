// DesertBandPilot: the Desert autopilot's part in the band trainings ("TEMPO", "ISOMETRY"), a
// user at the force sensor and the host judging them. It reads the band as it is drawn and Ruvo
// with his gliding body, pushes the force that puts his body on the band's centre a moment
// ahead (through the module's own mapping in reverse), and judges as a host would: on target
// while his body is within the band, the success rate the share of on-target looks so far in
// the set, in per cent. One call per turn: a changed or due on-target flag, then the rate once
// a second, else the force.
#pragma once

#include <optional>
#include <span>

#include "autopilot/Autopilot.h"
#include "platform/Math.h"

namespace ruvo {

class DesertPlayerController;
class GameMatch;

/// The y of the polyline `line` (points left to right) at `x`; none off its ends.
std::optional<float> BandHeightAt(std::span<const Vec2> line, float x);

class DesertBandPilot {
public:
    std::optional<AutopilotCall> Next(const Engine& engine, const DesertPlayerController& player, const GameMatch& match);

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
