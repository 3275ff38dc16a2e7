#include "presentation/scenery/PlayerMove.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void PlayerMove::Update() {
    Transform& t = transform();
    t.SetPosition(t.Position() + t.Forward() * (speed * engine().time().DeltaTime()));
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
