// The Desert autopilot: the training games' autopilot (autopilot/TrainingAutopilot.h) reading
// the desert — Ruvo and his body's trigger, the items coming in from the right and the animals
// on the sand, which he jumps; more force lifts him (height = bottom + force / top force ×
// (top − bottom)).
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "autopilot/Autopilot.h"
#include "autopilot/TrainingAutopilot.h"

namespace ruvo {

/// Something running towards Ruvo, in his parent's frame: its centre and half height.
using DesertRunner = StreamRunner;
/// Ruvo as the plan sees him: his x, his trigger's offset from him and half height, and how far
/// ahead an animal must be jumped.
using DesertRider = StreamRider;

/// The height Ruvo's own position should take: PlanStreamY, the animals cleared by jumping.
inline std::optional<float> PlanDesertY(const DesertRider& rider, std::span<const DesertRunner> items,
                                        std::span<const DesertRunner> enemies) {
    return PlanStreamY(rider, items, enemies);
}

/// Reads Ruvo (DesertPlayerController::kObjectName), his walking trigger (his gliding one on
/// the band), the DesertCollectable items still running and the DesertEnemy animals that can
/// still hit him, while he takes input.
std::unique_ptr<Autopilot> MakeDesertAutopilot();

}  // namespace ruvo
