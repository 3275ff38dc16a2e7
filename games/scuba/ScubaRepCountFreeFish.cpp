/*
 * Fires the happy trigger on the fish's own animator, if it has one, then starts the shared
 * swim-off.
 */
#include "games/scuba/ScubaRepCountFreeFish.h"

#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void ScubaRepCountFreeFish::Initialize(float targetX, float speed) {
    if (Animator* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger(kGoHappy);
    RepCountFreeItem::Initialize(targetX, speed);
}

}  // namespace ruvo
