/*
 * Starts an enemy's fall and reports its first touch of the surfer; touches before the fall has
 * started are ignored.
 */
#include "games/surf/SurfEnemy.h"

#include "games/surf/SurfPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void SurfEnemy::Initialize(float speed) {
    if (!StartMove(speed)) engine().log().Warning("surf enemy '{}': refused a fall at speed {}", Name(), speed);
}

void SurfEnemy::OnTriggerEnter(GameObject& other) {
    if (!started() || !canHit_ || other.Name() != SurfPlayerController::kObjectName) return;
    // Cleared before the event is raised, so a handler that leads back here cannot report a second
    // hit.
    canHit_ = false;
    OnHitPlayer.Raise(gameObject().InstanceId(), "");
}

}  // namespace ruvo
