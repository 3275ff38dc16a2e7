// SurfCollectable: an item on the root of an item template. It falls straight down, says once
// that it crossed the collection line, and is caught when its trigger touches the surfer (the
// object named "surfingkarl"): then it reports and goes at the end of the frame.
//
// Every frame while started: local y moves towards targetY by at most moveSpeed × Δt; the
// first time it is below the collection line it raises OnCollectableReadyForCollection; at
// targetY it stops and destroys its object. Needs a trigger collider on the same object.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/render/Color.h"

namespace ruvo {

class SurfCollectable : public Component {
public:
    /// Local y where it leaves the screen and is destroyed.
    float targetY = -5.0f;
    /// The colour of the burst played where it is caught; set per template.
    Color collectFxColorA;

    /// Crossed the collection line, or was caught above it (raised before the catch).
    Event<SurfCollectable&> OnCollectableReadyForCollection;
    Event<SurfCollectable&> OnCollectableCollected;

    /// Starts the fall at `speed` units per second, with the collection line at local y
    /// `collectionY`. A negative or non-finite value is refused (logged, nothing changes).
    void Initialize(float speed, float collectionY);

    bool started() const { return started_; }
    float moveSpeed() const { return moveSpeed_; }
    float collectionY() const { return collectionY_; }
    bool reachedCollectionY() const { return reachedCollectionY_; }
    /// Caught by the surfer (and so on its way out).
    bool collected() const { return collected_; }

    void OnTriggerEnter(GameObject& other) override;

protected:
    void Update() override;

private:
    float moveSpeed_ = 0.0f;
    float collectionY_ = 0.0f;
    bool started_ = false;
    bool reachedCollectionY_ = false;
    bool collected_ = false;
};

}  // namespace ruvo
