// SurfCollectable: an item on the root of an item template. It falls straight down (see
// FallingObject), says once that it crossed the collection line, and is caught when its trigger
// touches the surfer (the object named "surfingkarl"): then it reports and goes at the end of
// the frame.
//
// Every frame while started: the first time it is below the collection line it raises
// OnCollectableReadyForCollection; at or below targetY it stops and destroys its object. Its
// moveSpeed is 0 until Initialize. Needs a trigger collider on the same object.
#pragma once

#include "games/surf/FallingObject.h"
#include "platform/Event.h"
#include "platform/render/Color.h"

namespace ruvo {

class SurfCollectable : public FallingObject {
public:
    SurfCollectable() : FallingObject(-5.0f, 0.0f) {}

    /// The colour of the burst played where it is caught; set per template.
    Color collectFxColorA;

    /// Crossed the collection line, or was caught above it (raised before the catch).
    Event<SurfCollectable&> OnCollectableReadyForCollection;
    Event<SurfCollectable&> OnCollectableCollected;

    /// Starts the fall at `speed` units per second, with the collection line at local y
    /// `collectionY`. A negative or non-finite value is refused (logged, nothing changes).
    void Initialize(float speed, float collectionY);

    float collectionY() const { return collectionY_; }
    bool reachedCollectionY() const { return reachedCollectionY_; }
    /// Caught by the surfer (and so on its way out).
    bool collected() const { return collected_; }

    void OnTriggerEnter(GameObject& other) override;

protected:
    void Moved(float y) override;
    // An item placed below its bottom is off the screen already.
    bool AtBottom(float y) const override { return y <= targetY; }

private:
    float collectionY_ = 0.0f;
    bool reachedCollectionY_ = false;
    bool collected_ = false;
};

}  // namespace ruvo
