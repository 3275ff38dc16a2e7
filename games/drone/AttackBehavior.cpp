/*
 * A repeating timer copies the projectile at the fire point's pose, records the copy in shots_ and
 * hands it the arena.
 */
#include "games/drone/AttackBehavior.h"

#include "games/drone/BossProjectile.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void AttackBehavior::Update() {
    timer_ += engine().time().DeltaTime();
    if (timer_ < fireRate) return;
    // Reset ahead of the checks, so a missing template or fire point costs a whole interval.
    timer_ = 0.0f;
    const GameObject* point = firePoint.Get();
    if (!projectile.build || !point) return;
    GameObject& shot = engine().Instantiate(projectile);
    shots_.Add(shot);
    shot.transform().SetPosition(point->transform().Position());
    shot.transform().SetRotation(point->transform().Rotation());
    if (auto* flying = shot.GetComponent<BossProjectile>()) flying->arena = arena;
}

}  // namespace ruvo
