#include "presentation/scenery/PlayerMove.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void PlayerMove::Update() {
    Transform& t = transform();
    // A speed that is not a number (or infinite while paused) gives no step to take.
    if (const float step = speed * engine().time().DeltaTime(); std::isfinite(step))
        t.SetPosition(t.Position() + t.Forward() * step);
    if (GameObject* line = endLine.Get(); line && t.Position().z > line->transform().Position().z) {
        Vec3 position = t.Position();
        position.z = 0.0f;
        t.SetPosition(position);
    }
    const Input& input = engine().input();
    if (input.TouchCount() > 0 || input.GetKeyDown("space"))
        if (Animator* a = anim.Get()) a->SetTrigger(kJump);
}

}  // namespace ruvo
