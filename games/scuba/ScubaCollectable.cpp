/*
 * Starts a sea item's run towards its collection line and collects it when the diver's object
 * enters its trigger; a refused run leaves only a warning.
 */
#include "games/scuba/ScubaCollectable.h"

#include "games/scuba/ScubaPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void ScubaCollectable::Initialize(float speed, float collectionX) {
    if (!StartRun(speed, CollectionLine::AtOrLeftOf(collectionX)))
        engine().log().Warning("scuba item '{}': refused a run at speed {} to a line at {}", Name(), speed, collectionX);
}

void ScubaCollectable::OnTriggerEnter(GameObject& other) {
    if (other.Name() == ScubaPlayerController::kObjectName) Collect();
}

}  // namespace ruvo
