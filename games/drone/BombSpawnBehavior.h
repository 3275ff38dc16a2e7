// BombSpawnBehavior: the boss drops a homing bomb in front of itself every spawnInterval
// seconds. It never completes: its phase needs a duration.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Spawn.h"

namespace ruvo {

class Arena;

class BombSpawnBehavior : public Component {
public:
    /// Set with the scene: carries a BombFollowTarget.
    Template bombPrefab;
    Ref<GameObject> target;
    /// The bombs leave the game once outside it.
    Ref<Arena> arena;
    float spawnInterval = 3.0f;
    float spawnDistance = 2.0f;

    /// The bombs dropped.
    const SpawnedList& bombs() const { return bombs_; }

protected:
    void Update() override;

private:
    float timer_ = 0.0f;
    SpawnedList bombs_;
};

}  // namespace ruvo
