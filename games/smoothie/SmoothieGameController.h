// SmoothieGameController: Smoothie on the game template — timed sets of a fruit stream. Caught
// fruit score, chime and sparkle; missed fruit break the streak; a big streak cheers, on the sea
// and aloud. The sky turns at every full minute of a set's clock beyond the highest minute it
// already turned at in this scene (it is not reset, so a later set may change nothing, and a new
// match may begin at night).
#pragma once

#include "entry/GameController.h"
#include "games/smoothie/SmoothieAudioController.h"
#include "games/smoothie/SmoothieBackgroundHandler.h"
#include "games/smoothie/SmoothieCollectablesController.h"
#include "games/smoothie/SmoothieMatch.h"
#include "games/smoothie/SmoothieMatchUI.h"
#include "games/smoothie/SmoothiePlayerController.h"
#include "games/smoothie/SmoothieTypes.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class SmoothieCollectable;

class SmoothieGameController : public GameControllerFor<SmoothieTypes> {
public:
    /// Seconds of a set's clock between two changes of the sky.
    static constexpr int kSkySeconds = 60;

    /// Set with the scene.
    Ref<SmoothieCollectablesController> collectablesController;
    Ref<SmoothieBackgroundHandler> backgroundHandler;

protected:
    void PreparePieces() override;
    void StartPieces() override;
    void PausePieces() override { Spawner().SetEnded(); }
    void RestartPieces() override;
    void AfterEndScreen() override { Spawner().MatchEnded(); }

private:
    SmoothieCollectablesController& Spawner() const;
    // The set's target, or 0 when the match has no set entry.
    void TakeSetTarget();

    void CollectablesController_OnCollectableReadyForCollection(BaseCollectable& /*fruit*/) {
        Match().CollectableReadyForCollection();
    }
    void CollectablesController_OnCollectableCollected(BaseCollectable& fruit);
    void CollectablesController_OnCollectableMissed(SmoothieCollectable& /*fruit*/) { Match().CollectableMissed(); }
    void StatsHandler_OnBigSerieAchieved();
    void Match_OnMatchDurationChanged(float elapsed);

    float lastTimeSkyChanged_ = 0.0f;
    bool isDay_ = true;
};

}  // namespace ruvo
