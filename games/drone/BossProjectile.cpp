/*
 * Steps the shot by speed times frame time, then tests its centre in the arena's own space, so a
 * moved or turned arena still bounds it; without an arena it flies on.
 */
#include "games/drone/BossProjectile.h"

#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void BossProjectile::Update() {
    Transform& t = transform();
    t.SetPosition(t.Position() + t.Up() * speed * engine().time().DeltaTime());
    const Arena* area = arena.Get();
    if (!area) return;
    const Vec3 local = area->transform().InverseTransformPoint(t.Position());
    const Vec2 half = area->size / 2.0f;
    if (local.x < -half.x || local.x > half.x || local.y < -half.y || local.y > half.y) engine().Destroy(gameObject());
}

}  // namespace ruvo
