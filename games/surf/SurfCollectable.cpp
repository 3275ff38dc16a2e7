#include "games/surf/SurfCollectable.h"

#include <cmath>

#include "games/surf/SurfPlayerController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void SurfCollectable::Initialize(float speed, float collectionY) {
    if (!std::isfinite(collectionY) || !StartFall(speed)) {
        engine().log().Warning("surf item '{}': refused a fall at speed {} to a line at {}", Name(), speed,
                               collectionY);
        return;
    }
    collectionY_ = collectionY;
}

void SurfCollectable::Moved(float y) {
    if (!reachedCollectionY_ && y < collectionY_) {
        reachedCollectionY_ = true;
        OnCollectableReadyForCollection.Raise(*this);
    }
}

void SurfCollectable::OnTriggerEnter(GameObject& other) {
    if (!started() || other.Name() != SurfPlayerController::kObjectName) return;
    StopFall();
    collected_ = true;
    // Every caught item was one the player could catch, so the accuracy never passes 100 %.
    if (!reachedCollectionY_) {
        reachedCollectionY_ = true;
        OnCollectableReadyForCollection.Raise(*this);
    }
    OnCollectableCollected.Raise(*this);
    // A caught item has done its work: kept hidden until the match ends, a long match would
    // pile up thousands of them, each still a trigger in the physics world.
    if (IsAlive()) engine().Destroy(gameObject());
}

}  // namespace ruvo
