// JungleMoving: carries a travelling piece (fruit, enemy, tree, plant, river segment) towards
// Ruvo along the depth axis: world z falls by the travel speed every frame; a piece that left
// 20 units behind him is destroyed unless it is recycled (selfDestroy off).
#pragma once

#include "platform/Component.h"

namespace ruvo {

class JungleMoving : public Component {
public:
    /// Depth behind which a self-destroying piece is gone.
    static constexpr float kGoneZ = -20.0f;

    float moveSpeed = 4.0f;
    bool selfDestroy = true;

    void SetSpeed(float speed) { moveSpeed = speed; }
    void SetSelfDestroy(bool destroy) { selfDestroy = destroy; }
    /// Gives `speed` to every mover of the engine's scenes.
    static void SetAllMovingObjectsSpeed(Engine& engine, float speed);

protected:
    void Update() override;
};

}  // namespace ruvo
