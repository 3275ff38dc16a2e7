#include "games/desert/DesertEnemy.h"

#include "games/desert/DesertPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void DesertEnemy::Initialize(float speed) {
    if (!StartMove(speed)) engine().log().Warning("desert enemy '{}': refused a run at speed {}", Name(), speed);
}

void DesertEnemy::OnTriggerEnter(GameObject& other) {
    if (!started() || !canHit_ || other.Name() != DesertPlayerController::kObjectName) return;
    canHit_ = false;
    OnHitPlayer.Raise(gameObject().InstanceId(), "");
}

}  // namespace ruvo
