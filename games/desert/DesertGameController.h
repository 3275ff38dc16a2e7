// DesertGameController: Desert on the game template. The training controller runs the match's
// content (in the plain type the item spawner); the controller readies Ruvo once the match has
// started, scrolls the desert at the items' speed, sets the series window from the difficulty
// last, and cheers every seriSizeToCheer items in a series.
#pragma once

#include "entry/GameController.h"
#include "games/desert/DesertAudioController.h"
#include "games/desert/DesertMatch.h"
#include "games/desert/DesertMatchUI.h"
#include "games/desert/DesertPlayerController.h"
#include "games/desert/DesertTypes.h"
#include "games/desert/DesertUIHelper.h"
#include "training/TrainingController.h"

namespace ruvo {

class DesertGameController : public GameControllerFor<DesertTypes> {
public:
    /// The desert's speed outside the plain type.
    static constexpr float kGuidedBackgroundSpeed = 4.0f;

    /// Set with the scene; a series of this many (and each whole multiple) cheers, 0 or less
    /// never.
    Ref<TrainingController> trainingController;
    int seriSizeToCheer = 0;

    TrainingCalls& Training() override { return Trainer(); }

protected:
    void PreparePieces() override;
    void StartPieces() override;
    void AfterEndScreen() override { Trainer().MatchEnded(); }
    void PausePieces() override { Trainer().SetEnded(); }
    void RestartPieces() override { Trainer().SetStarted(); }

private:
    TrainingController& Trainer() const;
    void Player_OnSingleChannelInputChanged(float input) { Trainer().SingleChannelInputReceived(input); }
    void StatsHandler_OnSeriCountChanged(int seriCount);
};

}  // namespace ruvo
