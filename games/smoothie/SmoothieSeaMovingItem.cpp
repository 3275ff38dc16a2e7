/*
 * Carries one item across the sea frame by frame and reports its arrival once per Initialize.
 */
#include "games/smoothie/SmoothieSeaMovingItem.h"

#include "platform/Engine.h"

namespace ruvo {

void SmoothieSeaMovingItem::Initialize(Vec3 targetPos, bool isShip) {
    targetPos_ = targetPos;
    isShip_ = isShip;
    started_ = true;
}

void SmoothieSeaMovingItem::Update() {
    if (!started_) return;
    const Vec3 at = math::MoveTowards(transform().LocalPosition(), targetPos_, speed * engine().time().DeltaTime());
    transform().SetLocalPosition(at);
    if (at.x == targetPos_.x) {
        // Cleared before the event, so a handler that calls Initialize again starts a new
        // crossing.
        started_ = false;
        OnBackgroundTargetReached.Raise(*this);
    }
}

}  // namespace ruvo
