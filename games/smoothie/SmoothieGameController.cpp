/*
 * Connects the fruit stream to the score, the sounds, the player and the sky. PreparePieces gives
 * the player his target, and StartPieces subscribes to the match, spawner and stats. From then on
 * events drive the game: a catch goes to match, sound and player, and the match clock turns the
 * sky. The background handler is optional, but Spawner requires the fruit spawner to be set.
 */
#include "games/smoothie/SmoothieGameController.h"

#include <cmath>

namespace ruvo {

SmoothieCollectablesController& SmoothieGameController::Spawner() const {
    return Required(collectablesController, "the Smoothie scene has no fruit spawner");
}

void SmoothieGameController::TakeSetTarget() {
    const SmoothieMatch& match = Match();
    // Without set entries there is no target to read: the player keeps still (see his mapping).
    Player().SetNewConfigTarget(match.config().setConfigs.empty() ? 0.0f : match.ConfigTarget());
}

void SmoothieGameController::PreparePieces() { TakeSetTarget(); }

void SmoothieGameController::StartPieces() {
    SmoothieMatch& match = Match();
    match.OnMatchDurationChanged.Subscribe(this, &SmoothieGameController::Match_OnMatchDurationChanged);
    SmoothieCollectablesController& spawner = Spawner();
    spawner.OnCollectableReadyForCollection.Subscribe(
        this, &SmoothieGameController::CollectablesController_OnCollectableReadyForCollection);
    spawner.OnCollectableCollected.Subscribe(this, &SmoothieGameController::CollectablesController_OnCollectableCollected);
    spawner.OnSmoothieCollectableMissed.Subscribe(this, &SmoothieGameController::CollectablesController_OnCollectableMissed);
    // Runs after the spawner's subscriptions, so no fruit can report before someone listens.
    spawner.MatchStarted(Context());
    Stats().OnBigSerieAchieved.Subscribe(this, &SmoothieGameController::StatsHandler_OnBigSerieAchieved);
    if (SmoothieBackgroundHandler* background = backgroundHandler.Get()) background->MatchStarted();
}

void SmoothieGameController::RestartPieces() {
    // A further set only resumes the stream: speed, size and lines stay as MatchStarted derived
    // them, while the target is read anew.
    Spawner().SetStarted();
    TakeSetTarget();
}

void SmoothieGameController::CollectablesController_OnCollectableCollected(BaseCollectable& /*fruit*/) {
    Match().CollectableCollected();
    Audio().PlayGainSfx();
    Player().CollectedSomething();
}

void SmoothieGameController::StatsHandler_OnBigSerieAchieved() {
    if (SmoothieBackgroundHandler* background = backgroundHandler.Get()) background->CheerSerie();
    Audio().PlayCheerSfx();
}

void SmoothieGameController::Match_OnMatchDurationChanged(float elapsed) {
    const float second = std::floor(elapsed);
    // The clock reports fractions, so whole seconds are compared: 60.02 counts as 60 and turns the
    // sky, 60.5 is 60 again and is ignored, and 120 turns it back. The negated tests also drop
    // NaN.
    if (!(second >= 1.0f) || std::fmod(second, static_cast<float>(kSkySeconds)) != 0.0f ||
        !(second > lastTimeSkyChanged_))
        return;
    lastTimeSkyChanged_ = second;
    isDay_ = !isDay_;
    if (SmoothieBackgroundHandler* background = backgroundHandler.Get()) background->BackgroundChanged(isDay_);
}

}  // namespace ruvo
