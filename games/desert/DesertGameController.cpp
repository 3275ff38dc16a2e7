#include "games/desert/DesertGameController.h"

#include "collectables/BaseCollectablesController.h"
#include "games/desert/DesertRuvoAnimHelper.h"
#include "host/records/Constants.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {

TrainingController& DesertGameController::Trainer() const {
    return Required(trainingController, "the Desert scene has no training controller");
}

void DesertGameController::PreparePieces() {
    DesertPlayerController& player = Player();
    player.OnSingleChannelInputChanged.Subscribe(this, &DesertGameController::Player_OnSingleChannelInputChanged);
    player.Initialize(Match(), Context().Area());
    Context().Ui().SetSerieToCheer(seriSizeToCheer);
}

void DesertGameController::StartPieces() {
    TrainingController& trainer = Trainer();
    trainer.MatchStarted(Player(), Context().Area(), Context().Ui(), Audio(), Match());
    Stats().OnSeriCountChanged.Subscribe(this, &DesertGameController::StatsHandler_OnSeriCountChanged);

    // The desert moves with its items, or with the band in the band trainings.
    const BaseCollectablesController* spawner =
        IsTargetTraining(Match().config().trainingType) ? nullptr : trainer.GetCollectablesController();
    const float speed = spawner ? spawner->getMoveSpeed() : kGuidedBackgroundSpeed;
    Context().Ui().SetBackgroundMoveSpeed(speed);
    if (DesertRuvoAnimHelper* helper = Player().animHelper.Get())
        helper->Init(speed, spawner ? spawner->getMinMoveSpeed() : 0.0f, spawner ? spawner->getMaxMoveSpeed() : 0.0f);
    Match().InitStats();
}

void DesertGameController::StatsHandler_OnSeriCountChanged(int seriCount) {
    if (seriSizeToCheer <= 0 || seriCount <= 0 || seriCount % seriSizeToCheer != 0) return;
    Audio().PlayCheerSfx();
    if (ParticleSystem* cheer = Player().collectVfx.Get()) cheer->Play();
}

}  // namespace ruvo
