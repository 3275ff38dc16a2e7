/*
 * Ties the spawner's events to the rest of the game: a caught item goes to the match and then
 * sounds, while an enemy hit goes to the match, the sound and the surfer, in that order. The
 * handlers are connected when the pieces start.
 */
#include "games/surf/SurfGameController.h"

namespace ruvo {

SurfCollectablesController& SurfGameController::Spawner() const {
    return Required(collectablesController, "the Surf scene has no spawner");
}

void SurfGameController::StartPieces() {
    SurfCollectablesController& spawner = Spawner();
    // All three handlers are subscribed before MatchStarted, so an event raised during that call
    // already reaches the match.
    spawner.OnCollectableReadyForCollection.Subscribe(
        this, &SurfGameController::CollectablesController_OnCollectableReadyForCollection);
    spawner.OnCollectableCollected.Subscribe(this, &SurfGameController::CollectablesController_OnCollectableCollected);
    spawner.OnHitPlayer.Subscribe(this, &SurfGameController::CollectablesController_OnHitPlayer);
    spawner.MatchStarted(Context());
    Context().Ui().SetBackgroundMoveSpeed(Config());
}

void SurfGameController::AfterEndScreen() { Spawner().MatchEnded(); }

void SurfGameController::CollectablesController_OnCollectableCollected(BaseCollectable& /*item*/) {
    Match().CollectableCollected();
    Audio().PlayGainSfx();
}

void SurfGameController::CollectablesController_OnHitPlayer(int /*instanceId*/, std::string_view tag) {
    Match().EnemyHit();
    Audio().PlayHitSfx(tag);
    Player().EnemyHit();
}

}  // namespace ruvo
