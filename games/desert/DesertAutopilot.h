// The Desert autopilot: a skilled user at the force sensor. Before each frame it reads the
// desert — Ruvo and his body's trigger, the items coming in from the right and the animals on
// the sand — and pushes the force that puts his body on the height of the next item he can
// still reach, or high enough over an animal about to run into him, through the module's own
// mapping in reverse (height = bottom + force / top force × (top − bottom)). In repetition
// counting it does the exercise instead: a full push until Ruvo bursts the bubble, then, as the
// host would, one setRepCycleHappened, and it lets go until he is down and the bubble whole.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "autopilot/Autopilot.h"

namespace ruvo {

/// Something running towards Ruvo, in his parent's frame: its centre and half height.
struct DesertRunner {
    float x = 0.0f;
    float y = 0.0f;
    float halfHeight = 0.0f;
};

/// Ruvo as the plan sees him: his x, and his trigger's offset from him (y) and half height.
struct DesertRider {
    float x = 0.0f;
    float bodyOffsetY = 0.0f;
    float bodyHalfHeight = 0.0f;
    /// How far ahead an animal must be jumped: it closes this much before he is up.
    float lookAhead = 0.0f;
};

/// The height Ruvo's own position should take: his body on the first item not yet past him,
/// raised to clear every animal within lookAhead ahead of him; none with nothing in sight.
std::optional<float> PlanDesertY(const DesertRider& rider, std::span<const DesertRunner> items,
                                 std::span<const DesertRunner> enemies);

/// Reads Ruvo (DesertPlayerController::kObjectName), his walking trigger, the DesertCollectable
/// items still running and the DesertEnemy animals that can still hit him, and sends setForce
/// for PlanDesertY's height while he takes input; in the band trainings DesertBandPilot plays.
std::unique_ptr<Autopilot> MakeDesertAutopilot();

}  // namespace ruvo
