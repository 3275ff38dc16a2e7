#include "games/surf/FallingObject.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

bool FallingObject::StartFall(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) return false;
    moveSpeed_ = speed;
    started_ = true;
    return true;
}

void FallingObject::Update() {
    if (!started_) return;
    Vec3 position = transform().LocalPosition();
    position.y = math::MoveTowards(position.y, targetY, moveSpeed_ * engine().time().DeltaTime());
    // A target that is not a number gives no place to fall to.
    if (!std::isfinite(position.y)) return;
    transform().SetLocalPosition(position);
    Moved(position.y);
    // Moved, or a handler it raised, may have stopped the fall or destroyed the object.
    if (started_ && IsAlive() && AtBottom(position.y)) {
        started_ = false;
        engine().Destroy(gameObject());
    }
}

}  // namespace ruvo
