// The Jungle autopilot: a skilled player at the sensors this match uses. Before a frame where its
// call could go, it reads the river — Ruvo and where he heads, the fruits and the enemies coming
// along the depth axis — and steers him, on the axes the game mode and orientation give him, to the
// nearest fruit he can still touch, unless an enemy near him would touch him there: then to the
// place closest to it that keeps him clear. The height goes by the single force (inverted where the
// mode says) or by the up/down platforms, the side by the left-right balance, through the module's
// mappings in reverse; where both inputs steer, it sends each in turn.
#pragma once

#include <memory>
#include <span>

#include "autopilot/Autopilot.h"
#include "platform/Math.h"

namespace ruvo {

/// Something coming down the river, in the arena's frame: its middle and its volume's size.
struct JungleComer {
    Vec3 at{0.0f};
    Vec3 size{0.0f};
};

/// What Ruvo can do: his place and volume, and the axes he is steered on.
struct JungleSteering {
    Vec2 at{0.0f};
    Vec3 volumeOffset{0.0f};
    Vec3 volumeSize{0.0f};
    bool sideways = false;
    bool upDown = false;
    /// Half the reach of each axis: ±side, ±band.
    float side = 0.0f;
    float band = 0.0f;
};

/// Where Ruvo should head (see the file's head); his own place on an axis he cannot move.
Vec2 PlanJunglePlace(const JungleSteering& ruvo, std::span<const JungleComer> fruits,
                     std::span<const JungleComer> enemies);

/// The Jungle autopilot (see the file's head); nothing while Ruvo takes no input.
std::unique_ptr<Autopilot> MakeJungleAutopilot();

}  // namespace ruvo
