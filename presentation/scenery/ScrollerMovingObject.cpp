#include "presentation/scenery/ScrollerMovingObject.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void ScrollerMovingObject::Update() {
    if (!started) return;
    // A speed that is not a number (or infinite while paused) gives no step to take.
    const float step = engine().time().DeltaTime() * moveSpeed;
    if (!std::isfinite(step)) return;
    Vec3 position = transform().LocalPosition();
    position.x -= step;
    transform().SetLocalPosition(position);
    if (position.x < kDestroyBelowX && selfDestroy_) engine().Destroy(gameObject());
}

}  // namespace ruvo
