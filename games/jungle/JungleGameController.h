// JungleGameController: Jungle on the game template — timed sets with a pause for the host
// between them; fruits score and chime, enemies cost points and thud, and the spawner and Ruvo
// start again with each set.
#pragma once

#include "entry/GameController.h"
#include "games/jungle/JungleAudioController.h"
#include "games/jungle/JungleItemsHandler.h"
#include "games/jungle/JungleMatch.h"
#include "games/jungle/JungleMatchUI.h"
#include "games/jungle/JunglePlayerController.h"
#include "games/jungle/JungleRiverHandler.h"
#include "games/jungle/JungleTypes.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class JungleGameController : public GameControllerFor<JungleTypes> {
public:
    /// Set with the scene.
    Ref<JungleItemsHandler> itemsHandler;
    Ref<JungleRiverHandler> riverHandler;

protected:
    void StartPieces() override;
    void CleanUpBeforeReport() override { Spawner().MatchEnded(); }
    void PausePieces() override { Spawner().SetEnded(); }
    void RestartPieces() override;

private:
    JungleItemsHandler& Spawner() const;

    void ItemsHandler_OnPlayerCollected();
    void ItemsHandler_OnCollectableReadyForCollection() { Match().CollectableReadyForCollection(); }
    void ItemsHandler_OnPlayerHit();
};

}  // namespace ruvo
