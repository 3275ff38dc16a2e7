// AttackBehavior: the shooting phase — a projectile from the fire point every fireRate seconds.
// It never completes: its phase needs a duration.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Spawn.h"

namespace ruvo {

class Arena;

class AttackBehavior : public Component {
public:
    /// Set with the scene: the shot (a BossProjectile, which leaves at the arena's edge).
    Template projectile;
    Ref<GameObject> firePoint;
    Ref<Arena> arena;
    float fireRate = 1.0f;

    /// The shots fired.
    const SpawnedList& shots() const { return shots_; }

protected:
    void Update() override;

private:
    float timer_ = 0.0f;
    SpawnedList shots_;
};

}  // namespace ruvo
