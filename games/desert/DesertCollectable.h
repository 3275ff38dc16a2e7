// DesertCollectable: an item on the root of an item template. It runs left to x −30 and is
// collected when its trigger touches Ruvo (the object named "desertkarl"); reaching the
// collection line counts (see BaseCollectable). A collected item plays its "collect" trigger
// and its spawner flies it to the score.
//
// Needs a trigger collider on the same object.
#pragma once

#include "collectables/BaseCollectable.h"

namespace ruvo {

class DesertCollectable : public BaseCollectable {
public:
    static constexpr const char* kCollectTrigger = "collect";

    DesertCollectable() : BaseCollectable(Axis::X, -30.0f, 0.0f) {}

    /// Starts the run at `speed` with the collection line at x `collectionX`; the animation
    /// starts at a random point of its cycle. A negative or non-finite value is refused (logged).
    void Initialize(float speed, float collectionX);

    void OnTriggerEnter(GameObject& other) override;

protected:
    bool AtExit(float x) const override { return x <= exitAt; }
};

}  // namespace ruvo
