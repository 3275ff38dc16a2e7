#include "games/scuba/ScubaEnemy.h"

#include "games/scuba/ScubaPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void ScubaEnemy::Initialize(float speed) {
    if (!StartMove(speed)) engine().log().Warning("scuba enemy '{}': refused a run at speed {}", Name(), speed);
}

void ScubaEnemy::OnTriggerEnter(GameObject& other) {
    if (!started() || !canHit_ || other.Name() != ScubaPlayerController::kObjectName) return;
    canHit_ = false;
    OnHitPlayer.Raise(gameObject().InstanceId(), gameObject().Tag());
}

}  // namespace ruvo
