#include "training/repcount/RepCountFreeItem.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void RepCountFreeItem::Initialize(float targetX, float speed) {
    targetX_ = targetX;
    speed_ = speed;
    started_ = true;
}

void RepCountFreeItem::Update() {
    if (!started_) return;
    Vec3 at = transform().LocalPosition();
    at.x -= speed_ * engine().time().DeltaTime();
    transform().SetLocalPosition(at);
    // A place that is not a number never reaches its end: it is removed too.
    const float x = transform().Position().x;
    if (!(x > targetX_)) engine().Destroy(gameObject());
}

}  // namespace ruvo
