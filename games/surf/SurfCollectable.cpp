#include "games/surf/SurfCollectable.h"

#include "games/surf/SurfPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void SurfCollectable::Initialize(float speed, float collectionY) {
    if (!StartRun(speed, CollectionLine::Below(collectionY)))
        engine().log().Warning("surf item '{}': refused a fall at speed {} to a line at {}", Name(), speed,
                               collectionY);
}

void SurfCollectable::OnTriggerEnter(GameObject& other) {
    if (other.Name() != SurfPlayerController::kObjectName || !Collect()) return;
    // A caught item has done its work: kept hidden until the match ends, a long match would
    // pile up thousands of them, each still a trigger in the physics world.
    if (IsAlive()) engine().Destroy(gameObject());
}

}  // namespace ruvo
