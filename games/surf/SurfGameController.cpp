#include "games/surf/SurfGameController.h"

namespace ruvo {

SurfCollectablesController& SurfGameController::Spawner() const {
    return Required(collectablesController, "the Surf scene has no spawner");
}

void SurfGameController::StartPieces() {
    SurfCollectablesController& spawner = Spawner();
    spawner.OnCollectableReadyForCollection.Subscribe(
        this, &SurfGameController::CollectablesController_OnCollectableReadyForCollection);
    spawner.OnSurfCollectableCollected.Subscribe(this, &SurfGameController::CollectablesController_OnSurfCollectableCollected);
    spawner.OnHitPlayer.Subscribe(this, &SurfGameController::CollectablesController_OnHitPlayer);
    spawner.MatchStarted(Context());
    Context().Ui().SetBackgroundMoveSpeed(Config());
}

void SurfGameController::AfterEndScreen() { Spawner().MatchEnded(); }

void SurfGameController::CollectablesController_OnSurfCollectableCollected(SurfCollectable& /*item*/) {
    Match().CollectableCollected();
    Audio().PlayGainSfx();
}

void SurfGameController::CollectablesController_OnHitPlayer(int /*instanceId*/, std::string_view tag) {
    Match().EnemyHit();
    Audio().PlayHitSfx(tag);
    Player().EnemyHit();
}

}  // namespace ruvo
