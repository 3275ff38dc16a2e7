/*
 * Starts an item's run and turns a touch by the player's object into a collection, with Collect
 * deciding whether that touch counts.
 */
#include "games/desert/DesertCollectable.h"

#include "games/desert/DesertPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void DesertCollectable::Initialize(float speed, float collectionX) {
    if (!StartRun(speed, CollectionLine::AtOrLeftOf(collectionX))) {
        engine().log().Warning("desert item '{}': refused a run at speed {} to a line at {}", Name(), speed,
                               collectionX);
        return;
    }
    // Replaying the current state from a random offset keeps items of a row from moving in step.
    if (Animator* animator = gameObject().GetComponent<Animator>())
        animator->Play(animator->CurrentState(), 0, engine().random().Range(0.0f, 1.0f));
}

void DesertCollectable::OnTriggerEnter(GameObject& other) {
    if (other.Name() != DesertPlayerController::kObjectName || !Collect()) return;
    // Asked after Collect, so an item that did not outlive its collection gets no trigger.
    if (IsAlive())
        if (Animator* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger(kCollectTrigger);
}

}  // namespace ruvo
