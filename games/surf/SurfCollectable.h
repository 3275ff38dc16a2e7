// SurfCollectable: an item on the root of an item template. It falls straight down to local y
// -5 and is caught when its trigger touches the surfer (the object named "surfingkarl"); the
// collection line lies across the fall, passed strictly below it (see BaseCollectable). A caught
// item reports and goes at the end of the frame.
//
// Its moveSpeed is 0 until Initialize. Needs a trigger collider on the same object.
#pragma once

#include "collectables/BaseCollectable.h"
#include "platform/render/Color.h"

namespace ruvo {

class SurfCollectable : public BaseCollectable {
public:
    SurfCollectable() : BaseCollectable(Axis::Y, -5.0f, 0.0f) {}

    /// The colour of the burst played where it is caught; set per template.
    Color collectFxColorA;

    /// Starts the fall at `speed` units per second, with the collection line at local y
    /// `collectionY`. A negative or non-finite value is refused (logged, nothing changes).
    void Initialize(float speed, float collectionY);

    void OnTriggerEnter(GameObject& other) override;

protected:
    // An item placed below its exit is off the screen already.
    bool AtExit(float y) const override { return y <= exitAt; }
};

}  // namespace ruvo
