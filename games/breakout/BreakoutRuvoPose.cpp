/*
 * Looks up the animator and the sprite renderer once on waking, then after each frame's updates
 * turns the animator's current state into a sprite.
 */
#include "games/breakout/BreakoutRuvoPose.h"

#include "games/breakout/BreakoutPlayerController.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void BreakoutRuvoPose::Awake() {
    animator_ = gameObject().GetComponent<Animator>();
    picture_ = gameObject().GetComponent<SpriteRenderer>();
}

void BreakoutRuvoPose::LateUpdate() {
    const Animator* animator = animator_.Get();
    SpriteRenderer* picture = picture_.Get();
    if (!animator || !picture) return;
    const Art* pose = standing;
    if (animator->IsInState(BreakoutPlayerController::kWinState)) pose = cheering;
    else if (animator->IsInState(kFailState)) pose = sad;
    // Without a cheering picture, for example, entering "Win" keeps whatever sprite the last frame
    // showed.
    if (pose) picture->sprite = pose;
}

}  // namespace ruvo
