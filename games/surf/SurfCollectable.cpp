#include "games/surf/SurfCollectable.h"

#include <cmath>

#include "games/surf/SurfPlayerController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void SurfCollectable::Initialize(float speed, float collectionY) {
    if (!std::isfinite(speed) || speed < 0.0f || !std::isfinite(collectionY)) {
        engine().log().Warning("surf item '{}': refused a fall at speed {} to a line at {}", Name(), speed,
                               collectionY);
        return;
    }
    moveSpeed_ = speed;
    collectionY_ = collectionY;
    started_ = true;
}

void SurfCollectable::Update() {
    if (!started_) return;
    Vec3 position = transform().LocalPosition();
    position.y = math::MoveTowards(position.y, targetY, moveSpeed_ * engine().time().DeltaTime());
    // A target that is not a number gives no place to fall to.
    if (!std::isfinite(position.y)) return;
    transform().SetLocalPosition(position);
    if (!reachedCollectionY_ && position.y < collectionY_) {
        reachedCollectionY_ = true;
        OnCollectableReadyForCollection.Raise(*this);
    }
    // A handler may have caught or destroyed it meanwhile.
    if (started_ && IsAlive() && position.y <= targetY) {
        started_ = false;
        engine().Destroy(gameObject());
    }
}

void SurfCollectable::OnTriggerEnter(GameObject& other) {
    if (!started_ || other.Name() != SurfPlayerController::kObjectName) return;
    started_ = false;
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
