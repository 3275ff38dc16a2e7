// TrainingGameControllerFor: the controller of a training game (its match's content run by the
// training controller, its player steered by one force). Once the match has started the player
// is readied and its forces reach the training controller, and the HUD cheers every
// seriSizeToCheer items in a series; then the training controller sets the match's type up. A
// set's end pauses the type's pieces, the next set restarts them, the match's end tears them
// down. A game adds what it alone does to the hooks, calling these first.
#pragma once

#include "entry/GameController.h"
#include "training/TrainingController.h"

namespace ruvo {

template <GameTypes T>
class TrainingGameControllerFor : public GameControllerFor<T> {
public:
    /// Set with the scene; a series of this many (and each whole multiple) cheers, 0 or less
    /// never.
    Ref<TrainingController> trainingController;
    int seriSizeToCheer = 0;

    TrainingCalls& Training() override { return Trainer(); }

protected:
    void PreparePieces() override {
        auto& player = this->Player();
        player.OnSingleChannelInputChanged.Subscribe(this, &TrainingGameControllerFor::Player_OnSingleChannelInputChanged);
        player.Initialize(this->Match(), this->Context().Area());
        this->Hud().seriToCheer = seriSizeToCheer;
    }
    void StartPieces() override {
        Trainer().MatchStarted(this->Player(), this->Context().Area(), this->Context().Ui(), this->Audio(), this->Match());
    }
    void AfterEndScreen() override { Trainer().MatchEnded(); }
    void PausePieces() override { Trainer().SetEnded(); }
    void RestartPieces() override { Trainer().SetStarted(); }

    TrainingController& Trainer() const { return Required(trainingController, "the scene has no training controller"); }

private:
    void Player_OnSingleChannelInputChanged(float input) { Trainer().SingleChannelInputReceived(input); }
};

}  // namespace ruvo
