#include "training/TrainingController.h"

#include <algorithm>

#include "collectables/BaseCollectablesController.h"
#include "host/records/Constants.h"
#include "input/Arena.h"
#include "input/PlayerController.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "presentation/UIHelper.h"
#include "presentation/audio/AudioController.h"
#include "presentation/hud/MatchUI.h"
#include "training/TempoTrainingPathCreator.h"

namespace ruvo {

void TrainingController::MatchStarted(PlayerController& player, Arena& arena, UIHelper& ui, AudioController& audio,
                                      GameMatch& match) {
    player_ = player;
    arena_ = arena;
    ui_ = ui;
    audio_ = audio;
    match_ = match;
    // What an earlier match of another type left running stops: its band, or its items.
    if (StartBandSet(true)) {
        if (BaseCollectablesController* spawner = collectablesController.Get()) spawner->MatchEnded();
        return;
    }
    if (TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get()) path->gameObject().SetActive(false);
    BaseCollectablesController* spawner = Spawner();
    if (!spawner) return;
    // Subscribe replaces a handler already there, so a second match never doubles one.
    spawner->OnCollectableReadyForCollection.Subscribe(this, &TrainingController::Collectables_OnReady);
    spawner->OnCollectableCollected.Subscribe(this, &TrainingController::Collectables_OnCollected);
    spawner->OnHitPlayer.Subscribe(this, &TrainingController::Collectables_OnHitPlayer);
    spawner->OnWillStartWave.Subscribe(this, &TrainingController::Collectables_OnWillStartWave);
    spawner->MatchStartedWith(arena, match, player);
}

void TrainingController::SetStarted() {
    if (StartBandSet(false)) return;
    if (BaseCollectablesController* spawner = Spawner()) spawner->SetStarted();
}

void TrainingController::SetEnded() {
    // A band scrolls on, its items still counting, until the next set rebuilds it.
    if (IsBandType()) return;
    if (BaseCollectablesController* spawner = Spawner()) spawner->SetEnded();
}

void TrainingController::MatchEnded() {
    if (IsBandType()) {
        if (TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get()) path->MatchEnded();
        return;
    }
    if (BaseCollectablesController* spawner = Spawner()) spawner->MatchEnded();
}

void TrainingController::UpdateIsometryIsOnTarget(bool isOnTarget) {
    if (TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get()) path->TogglePathSuccessfullyFollowed(isOnTarget);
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
}

BaseCollectablesController* TrainingController::Spawner() const {
    BaseCollectablesController* spawner = collectablesController.Get();
    if (!spawner) engine().log().Warning("training controller '{}': the scene gives it no spawner", Name());
    return spawner;
}

bool TrainingController::IsBandType() const {
    const GameMatch* match = match_.Get();
    return match && IsTargetTraining(match->config().trainingType);
}

bool TrainingController::StartBandSet(bool matchStart) {
    if (!IsBandType()) return false;
    PlayerController* player = player_.Get();
    GameMatch* match = match_.Get();
    TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get();
    Arena* arena = arena_.Get();
    if (!player || !match || !arena) return true;
    if (!path) {
        engine().log().Warning("training controller '{}': the scene gives it no band", Name());
        return true;
    }
    if (Is(match->config().trainingType, TrainingType::TEMPO)) {
        if (matchStart) engine().log().Info("TEMPO");
        StartTempoBand(*path, *player, *arena, *match);
    } else {
        if (matchStart) engine().log().Info("ISOMETRY");
        StartIsometryBand(*path, *player, *arena, *match);
    }
    path->OnCollectableReadyForCollection.Subscribe(this, &TrainingController::Path_OnReady);
    path->OnCollectableCollected.Subscribe(this, &TrainingController::Path_OnCollected);
    return true;
}

void TrainingController::StartTempoBand(TempoTrainingPathCreator& path, PlayerController& player, Arena& arena,
                                        GameMatch& match) {
    player.ScalePlayer(kBandPlayerScale);
    player.SetTrainingMode(std::string(TrainingType::TEMPO));
    path.gameObject().SetActive(true);
    path.CreateTempoTrainingPath(match, arena, player.GetPlayerStartX(), player.GetMaxMinBounds());
}

void TrainingController::StartIsometryBand(TempoTrainingPathCreator& path, PlayerController& player, Arena& arena,
                                           GameMatch& match) {
    player.ScalePlayer(kBandPlayerScale);
    player.SetTrainingMode(std::string(TrainingType::ISOMETRY));
    path.gameObject().SetActive(true);
    path.CreateIsometryPath(match, arena, player.GetPlayerStartX(), player.GetMaxMinBounds());
}

void TrainingController::Path_OnReady(BaseCollectable& /*item*/) {
    if (GameMatch* match = match_.Get()) match->CollectableReadyForCollection();
}

void TrainingController::Path_OnCollected(BaseCollectable& /*item*/) {
    if (GameMatch* match = match_.Get()) match->CollectableCollected();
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
