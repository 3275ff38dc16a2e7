// SurfGameController: Surf on the game template — one timed set; the spawner's items and
// enemies score, sound and shake the surfer; at the match end the spawner clears the sea once
// the end screen shows.
#pragma once

#include <string_view>

#include "entry/GameController.h"
#include "games/surf/SurfAudioController.h"
#include "games/surf/SurfCollectablesController.h"
#include "games/surf/SurfMatch.h"
#include "games/surf/SurfMatchUI.h"
#include "games/surf/SurfPlayerController.h"
#include "games/surf/SurfTypes.h"
#include "games/surf/SurfUIHelper.h"

namespace ruvo {

class SurfGameController : public GameControllerFor<SurfTypes> {
public:
    /// Set with the scene.
    Ref<SurfCollectablesController> collectablesController;

protected:
    void StartPieces() override;
    void AfterEndScreen() override;

private:
    SurfCollectablesController& Spawner() const;

    void CollectablesController_OnCollectableReadyForCollection(BaseCollectable& /*item*/) {
        Match().CollectableReadyForCollection();
    }
    void CollectablesController_OnCollectableCollected(BaseCollectable& item);
    void CollectablesController_OnHitPlayer(int instanceId, std::string_view tag);
};

}  // namespace ruvo
