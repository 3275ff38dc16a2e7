/*
 * Reports a fruit's arrival and its catch. Each flag is set before its event goes out, so later
 * frames and repeated contacts stop at the first test.
 */
#include "games/jungle/JungleCollectable.h"

#include "games/jungle/JunglePlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void JungleCollectable::Update() {
    // The depth falls as the fruit nears; the negated comparison keeps a NaN depth from counting
    // as reached.
    if (reachedCollectionZ || !(transform().LocalPosition().z <= collectionZ)) return;
    reachedCollectionZ = true;
    OnCollectableReadyForCollection.Raise(*this);
}

void JungleCollectable::OnTriggerEnter(GameObject& other) {
    if (hitPlayer || other.Name() != JunglePlayerController::kObjectName) return;
    hitPlayer = true;
    OnPlayerCollected.Raise();
    engine().Destroy(gameObject());
}

}  // namespace ruvo
