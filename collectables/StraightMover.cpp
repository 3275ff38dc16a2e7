#include "collectables/StraightMover.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

bool StraightMover::StartMove(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) return false;
    moveSpeed_ = speed;
    started_ = true;
    return true;
}

void StraightMover::Update() {
    if (!started_) return;
    Vec3 position = transform().LocalPosition();
    float& along = axis_ == Axis::X ? position.x : position.y;
    along = math::MoveTowards(along, exitAt, moveSpeed_ * engine().time().DeltaTime());
    // An exit that is not a number gives no place to run to.
    if (!std::isfinite(along)) return;
    transform().SetLocalPosition(position);
    Moved(position);
    // Moved, or a handler it raised, may have stopped the run or destroyed the object.
    if (started_ && IsAlive() && AtExit(along)) {
        started_ = false;
        engine().Destroy(gameObject());
    }
}

}  // namespace ruvo
