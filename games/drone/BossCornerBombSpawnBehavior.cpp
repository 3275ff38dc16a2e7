/*
 * The first enabling picks a start outside the arena; after that each finished turn drops one bomb
 * and advances the corner, until the round closes.
 */
#include "games/drone/BossCornerBombSpawnBehavior.h"

#include "games/drone/BombFollowTarget.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void BossCornerBombSpawnBehavior::OnEnable() {
    // A negative index marks a phase that has not begun; enabling it again resumes the round
    // instead of drawing a new corner.
    if (firstCornerIdx_ < 0) {
        ReadCorners();
        currentCornerIndex_ = firstCornerIdx_ = DrawCorner();
        PlaceOutside(currentCornerIndex_);
        Announce(kAnnouncement);
    }
    StartMoving();
}

void BossCornerBombSpawnBehavior::OnTurned() {
    if (bombPrefab.build) {
        GameObject& bomb = engine().Instantiate(bombPrefab);
        bombs_.Add(bomb);
        bomb.transform().SetPosition(transform().Position());
        if (auto* homing = bomb.GetComponent<BombFollowTarget>()) {
            homing->target = target;
            homing->parentRect = bombsRect;
        }
    }
    // Starting at corner 2, bombs fall at 2, 3, 0 and 1; advancing to 2 again completes the phase.
    currentCornerIndex_ = (currentCornerIndex_ + 1) % 4;
    if (currentCornerIndex_ == firstCornerIdx_) Complete();
    else StartMoving();
}

}  // namespace ruvo
