// The Drone autopilot: a skilled player at the platforms. Before a frame where its call could go,
// it reads what is on screen — the drone, the poppable balloons, and in a boss match the boss, its
// bombs and shots, the warning bars and the live gun beams — and flies to the best place: the
// nearest balloon it can reach without flying into danger, else the safest spot near where it is.
// It rests there (the balloon pops after a tenth of a second) through the module's own mapping in
// reverse (CursorForces).
#pragma once

#include <memory>
#include <span>

#include "autopilot/Autopilot.h"
#include "platform/Math.h"

namespace ruvo {

/// Something to keep away from: a segment (a point when both ends agree) and how far from it
/// it reaches.
struct DroneThreat {
    Vec2 from{0.0f};
    Vec2 to{0.0f};
    float reach = 0.0f;
};

/// Where the drone should head, in the arena's frame (half size `arenaHalf`): among the
/// balloons and a grid of spots over the arena, the one costing least — its distance from the
/// drone, much more for every threat it lies within reach of, and a bonus for a balloon.
Vec2 PlanDroneTarget(Vec2 drone, std::span<const Vec2> baloons, std::span<const DroneThreat> threats, Vec2 arenaHalf);

/// Reads the drone, the balloons its spawner keeps and the threats the boss's phases made, and
/// sends setPlatformForces for PlanDroneTarget while the drone takes input.
std::unique_ptr<Autopilot> MakeDroneAutopilot();

}  // namespace ruvo
