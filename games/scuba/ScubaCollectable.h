// ScubaCollectable: a sea item on the root of an item template. It swims left to x −30 and is
// collected when its trigger touches Ruvo (the object named "scubakarl"); reaching the
// collection line counts (see BaseCollectable). Its spawner flies it to the score.
//
// Needs a trigger collider on the same object.
#pragma once

#include "collectables/BaseCollectable.h"

namespace ruvo {

class ScubaCollectable : public BaseCollectable {
public:
    ScubaCollectable() : BaseCollectable(Axis::X, -30.0f, 0.0f) {}

    /// Starts the run at `speed` with the collection line at x `collectionX`. A negative or
    /// non-finite value is refused (logged).
    void Initialize(float speed, float collectionX);

    void OnTriggerEnter(GameObject& other) override;

protected:
    bool AtExit(float x) const override { return x <= exitAt; }
};

}  // namespace ruvo
