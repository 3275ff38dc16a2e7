/*
 * Moves a piece nearer by speed times frame time, and destroys it past the limit.
 */
#include "games/jungle/JungleMoving.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void JungleMoving::SetAllMovingObjectsSpeed(Engine& engine, float speed) {
    for (JungleMoving* mover : engine.FindObjectsOfType<JungleMoving>()) mover->SetSpeed(speed);
}

void JungleMoving::Update() {
    Transform& t = transform();
    Vec3 at = t.Position();
    // At speed 4, depth 30 is covered in 7.5 s.
    at.z -= moveSpeed * engine().time().DeltaTime();
    t.SetPosition(at);
    if (at.z < kGoneZ && selfDestroy) engine().Destroy(gameObject());
}

}  // namespace ruvo
