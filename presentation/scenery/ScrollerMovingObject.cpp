#include "presentation/scenery/ScrollerMovingObject.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void ScrollerMovingObject::Update() {
    if (!started) return;
    Vec3 position = transform().LocalPosition();
    position.x -= engine().time().DeltaTime() * moveSpeed;
    transform().SetLocalPosition(position);
    if (position.x < kDestroyBelowX && selfDestroy_) engine().Destroy(gameObject());
}

}  // namespace ruvo
