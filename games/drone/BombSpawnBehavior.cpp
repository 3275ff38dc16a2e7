/*
 * Each time the interval runs out, a bomb is placed ahead of the boss, turned towards the target
 * and given the target and arena that steer and bound it.
 */
#include "games/drone/BombSpawnBehavior.h"

#include "games/drone/BombFollowTarget.h"
#include "games/drone/BossCornerBehavior.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void BombSpawnBehavior::Update() {
    timer_ += engine().time().DeltaTime();
    if (timer_ < spawnInterval) return;
    // Restarts even if nothing can be dropped, so the next attempt waits a full interval.
    timer_ = 0.0f;
    const GameObject* aim = target.Get();
    if (!bombPrefab.build || !aim) return;
    engine().log().Info("SPAWNING");
    const Transform& own = transform();
    const Vec3 at = own.Position() + own.Forward() * spawnDistance;
    GameObject& bomb = engine().Instantiate(bombPrefab);
    bombs_.Add(bomb);
    bomb.transform().SetPosition(at);
    // Aimed from the bomb's own starting place, not from the boss.
    bomb.transform().SetRotation(BossCornerBehavior::UpTowards(own.Rotation(), aim->transform().Position() - at));
    if (auto* homing = bomb.GetComponent<BombFollowTarget>()) {
        homing->target = target;
        homing->parentRect = arena;
    }
}

}  // namespace ruvo
