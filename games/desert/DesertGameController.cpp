/*
 * Adds Desert's own start to the shared training start, matching background and animation to the
 * item speed, and cheers as a series grows.
 */
#include "games/desert/DesertGameController.h"

#include "collectables/BaseCollectablesController.h"
#include "games/desert/DesertRuvoAnimHelper.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {

void DesertGameController::StartPieces() {
    TrainingGameControllerFor::StartPieces();
    TrainingController& trainer = Trainer();
    Stats().OnSeriCountChanged.Subscribe(this, &DesertGameController::StatsHandler_OnSeriCountChanged);

    // Where the spawner runs, the desert moves with its items.
    const BaseCollectablesController* running = trainer.RunningSpawner();
    const float speed = running ? running->getMoveSpeed() : kGuidedBackgroundSpeed;
    Context().Ui().SetBackgroundMoveSpeed(speed);
    const BaseCollectablesController* spawner = trainer.GetCollectablesController();
    // The speed range is read from the spawner whether or not it is running, and is 0 to 0 without
    // one.
    if (DesertRuvoAnimHelper* helper = Player().animHelper.Get())
        helper->Init(speed, spawner ? spawner->getMinMoveSpeed() : 0.0f, spawner ? spawner->getMaxMoveSpeed() : 0.0f);
    Match().InitStats();
}

void DesertGameController::StatsHandler_OnSeriCountChanged(int seriCount) {
    // A size of 5 cheers at 5, 10 and 15; a size of 0 turns cheering off and must not reach the
    // remainder.
    if (seriSizeToCheer <= 0 || seriCount <= 0 || seriCount % seriSizeToCheer != 0) return;
    Audio().PlayCheerSfx();
    if (ParticleSystem* cheer = Player().collectVfx.Get()) cheer->Play();
}

}  // namespace ruvo
