#include "games/surf/SurfEnemy.h"

#include <cmath>

#include "games/surf/SurfPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void SurfEnemy::Initialize(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        engine().log().Warning("surf enemy '{}': refused a fall at speed {}", Name(), speed);
        return;
    }
    moveSpeed_ = speed;
    started_ = true;
}

void SurfEnemy::Update() {
    if (!started_) return;
    Vec3 position = transform().LocalPosition();
    position.y = math::MoveTowards(position.y, targetY, moveSpeed_ * engine().time().DeltaTime());
    // A target that is not a number gives no place to fall to.
    if (!std::isfinite(position.y)) return;
    transform().SetLocalPosition(position);
    if (position.y == targetY) {
        started_ = false;
        engine().Destroy(gameObject());
    }
}

void SurfEnemy::OnTriggerEnter(GameObject& other) {
    if (!started_ || !canHit_ || other.Name() != SurfPlayerController::kObjectName) return;
    canHit_ = false;
    OnHitPlayer.Raise(gameObject().InstanceId(), "");
}

}  // namespace ruvo
