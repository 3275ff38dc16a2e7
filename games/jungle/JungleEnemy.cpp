/*
 * Reports the first touch of Ruvo and then removes the enemy; hitPlayer keeps a further contact
 * from being reported again.
 */
#include "games/jungle/JungleEnemy.h"

#include "games/jungle/JunglePlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void JungleEnemy::OnTriggerEnter(GameObject& other) {
    if (hitPlayer || other.Name() != JunglePlayerController::kObjectName) return;
    hitPlayer = true;
    engine().log().Info("HIIIT");
    OnPlayerHit.Raise();
    engine().Destroy(gameObject());
}

}  // namespace ruvo
