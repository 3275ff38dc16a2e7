#include "training/TrainingController.h"

#include <algorithm>

#include "collectables/BaseCollectablesController.h"
#include "input/Arena.h"
#include "input/PlayerController.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "presentation/UIHelper.h"
#include "presentation/audio/AudioController.h"
#include "presentation/hud/MatchUI.h"
#include "training/repcount/RepCountController.h"

namespace ruvo {

void TrainingController::MatchStarted(PlayerController& player, Arena& arena, UIHelper& ui, AudioController& audio,
                                      GameMatch& match) {
    player_ = player;
    arena_ = arena;
    ui_ = ui;
    audio_ = audio;
    match_ = match;
    route_ = RouteOf(match.config().trainingType);
    const bool spawnerWasRunning = spawnerRunning_;
    spawnerRunning_ = false;
    // A bubble left from a repetition-count match has no place in another type's match.
    if (route_ != TrainingRoute::RepCount)
        if (RepCountController* reps = repCountController.Get()) reps->Withdraw();
    SetUp(true);
    // Items of an earlier match's spawner would count in this one.
    if (spawnerWasRunning && !spawnerRunning_)
        if (BaseCollectablesController* spawner = collectablesController.Get()) spawner->MatchEnded();
}

void TrainingController::SetStarted() {
    if (match_.Get()) SetUp(false);
}

void TrainingController::SetUp(bool newMatch) {
    switch (route_) {
        case TrainingRoute::Plain: return SetUpPlain(newMatch);
        case TrainingRoute::RepCount: return SetUpRepCount();
        case TrainingRoute::Isometry: return SetUpIsometry(newMatch);
        case TrainingRoute::Tempo: return SetUpTempo(newMatch);
    }
}

void TrainingController::SetUpPlain(bool newMatch) {
    BaseCollectablesController* spawner = Spawner();
    if (!spawner) return;
    spawnerRunning_ = true;
    if (!newMatch) return spawner->SetStarted();
    // Subscribe replaces a handler already there, so a second match never doubles one.
    spawner->OnCollectableReadyForCollection.Subscribe(this, &TrainingController::Collectables_OnReady);
    spawner->OnCollectableCollected.Subscribe(this, &TrainingController::Collectables_OnCollected);
    spawner->OnHitPlayer.Subscribe(this, &TrainingController::Collectables_OnHitPlayer);
    spawner->OnWillStartWave.Subscribe(this, &TrainingController::Collectables_OnWillStartWave);
    spawner->MatchStartedWith(*arena_, *match_, *player_);
}

// Every set start places the bubble anew, in the state it was left in.
void TrainingController::SetUpRepCount() {
    RepCountController* reps = repCountController.Get();
    if (!reps) {
        engine().log().Warning("training controller '{}': the scene gives it no repetition controller", Name());
        return;
    }
    reps->MatchStarted(*player_, match_->config(), *arena_);
}

void TrainingController::SetUpIsometry(bool newMatch) { SetUpPlain(newMatch); }

void TrainingController::SetUpTempo(bool newMatch) { SetUpPlain(newMatch); }

void TrainingController::SetEnded() {
    if (BaseCollectablesController* spawner = RunningSpawner()) spawner->SetEnded();
}

void TrainingController::MatchEnded() {
    if (BaseCollectablesController* spawner = RunningSpawner()) spawner->MatchEnded();
}

void TrainingController::UpdateIsometrySuccessRateStats(float successRate) {
    if (GameMatch* match = match_.Get()) match->statsHandler().TempoSuccessChanged(successRate);
}

void TrainingController::UpdateTempoSuccessRateStats(float successRate) { UpdateIsometrySuccessRateStats(successRate); }

void TrainingController::SetRepHappened() {
    GameMatch* match = match_.Get();
    if (!match || !match->statsHandler().HasStats()) return;
    if (match->config().TargetReps() <= match->stats().Repetitions()) return;
    match->DidRepetition();
    if (RepCountController* reps = repCountController.Get()) reps->RNDidRepetition();
}

BaseCollectablesController* TrainingController::Spawner() const {
    BaseCollectablesController* spawner = collectablesController.Get();
    if (!spawner) engine().log().Warning("training controller '{}': the scene gives it no spawner", Name());
    return spawner;
}

void TrainingController::Collectables_OnReady(BaseCollectable& /*item*/) {
    if (GameMatch* match = match_.Get()) match->CollectableReadyForCollection();
}

void TrainingController::Collectables_OnCollected(BaseCollectable& /*item*/) {
    if (GameMatch* match = match_.Get()) match->CollectableCollected();
    if (AudioController* audio = audio_.Get()) audio->PlayGainSfx();
}

void TrainingController::Collectables_OnHitPlayer(int /*instanceId*/, std::string_view tag) {
    if (GameMatch* match = match_.Get()) match->EnemyHit();
    if (AudioController* audio = audio_.Get()) audio->PlayHitSfx(tag);
    if (PlayerController* player = player_.Get()) player->EnemyHit(std::string(tag));
}

void TrainingController::Collectables_OnWillStartWave(float willStartAfter) {
    if (UIHelper* ui = ui_.Get()) ui->Hud().ShowAnnouncement(kWaveAnnouncement, std::max(0.5f, willStartAfter - 0.5f));
}

}  // namespace ruvo
