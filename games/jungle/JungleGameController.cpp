/*
 * Connects the spawner to the rest of the game: its events are subscribed to at the start, and a
 * catch or a hit then goes to the audio, the match and Ruvo in turn.
 */
#include "games/jungle/JungleGameController.h"

namespace ruvo {

JungleItemsHandler& JungleGameController::Spawner() const {
    return Required(itemsHandler, "the Jungle scene has no spawner");
}

void JungleGameController::StartPieces() {
    Player().MatchStarted(Match());
    JungleItemsHandler& spawner = Spawner();
    // The subscriptions come before the spawner starts, so nothing it raises from then on is
    // missed.
    spawner.OnPlayerCollected.Subscribe(this, &JungleGameController::ItemsHandler_OnPlayerCollected);
    spawner.OnCollectableReadyForCollection.Subscribe(
        this, &JungleGameController::ItemsHandler_OnCollectableReadyForCollection);
    spawner.OnPlayerHit.Subscribe(this, &JungleGameController::ItemsHandler_OnPlayerHit);
    spawner.MatchStarted(Context().Items(), Match());
    if (JungleRiverHandler* river = riverHandler.Get()) river->SetSpeed(Config().GetMoveSpeed());
}

void JungleGameController::RestartPieces() {
    Spawner().SetStarted();
    // Target and side are read from the match, so it must already stand at the new set when this
    // runs.
    Player().SetNewConfigTarget(Match().GetCurrentSetTarget());
    Player().SetNewSide(Match().GetCurrentSetSide());
}

void JungleGameController::ItemsHandler_OnPlayerCollected() {
    Audio().PlayGainSfx();
    Match().CollectableCollected();
    Player().CollectedItem();
}

void JungleGameController::ItemsHandler_OnPlayerHit() {
    Audio().PlayHitSfx("");
    Match().EnemyHit();
    Player().PlayerHit();
}

}  // namespace ruvo
