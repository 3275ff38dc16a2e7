// BossCornerBombSpawnBehavior: the bombing phase — from outside a random corner the boss flies
// to each corner in turn, turns to face across the arena and drops a homing bomb: four corners,
// four bombs, then the phase is done back at its first corner.
#pragma once

#include "games/drone/BossCornerBehavior.h"
#include "platform/Scene.h"
#include "platform/Spawn.h"

namespace ruvo {

class BossCornerBombSpawnBehavior : public BossCornerBehavior {
public:
    static constexpr const char* kAnnouncement = "BOMBING WATCH OUT!";

    /// Set with the scene.
    Ref<Arena> bombsRect;
    /// Carries a BombFollowTarget.
    Template bombPrefab;
    Ref<GameObject> target;

    /// The bombs dropped.
    const SpawnedList& bombs() const { return bombs_; }

protected:
    void OnEnable() override;
    void OnTurned() override;

private:
    int firstCornerIdx_ = -1;
    SpawnedList bombs_;
};

}  // namespace ruvo
