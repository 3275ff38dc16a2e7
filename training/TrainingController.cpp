/*
 * Steers one match through the set-up of its route and passes what happens in play on to the
 * match, the sound, the player and the HUD. MatchStarted picks route_ and stores the match's
 * pieces; it and SetStarted then share SetUp, whose newMatch flag separates work done once per
 * match from work done at each set. The spawner and the band report back through subscribed
 * handlers. spawnerRunning_ decides whether set and match ends reach the spawner. Until
 * MatchStarted has run, match_ is empty and set starts and repetitions do nothing.
 */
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
    // Remembered before the flag is cleared, because SetUpPlain raises it again when the new match
    // uses the spawner too.
    const bool spawnerWasRunning = spawnerRunning_;
    spawnerRunning_ = false;
    // What an earlier match of another type left has no place in this one: its bubble, its band.
    if (route_ != TrainingRoute::RepCount)
        if (RepCountController* reps = repCountController.Get()) reps->Withdraw();
    if (!IsBandRoute())
        if (TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get()) path->gameObject().SetActive(false);
    // Comes after the clean-up above and before the check below, which needs to know whether this
    // set-up took the spawner over.
    SetUp(true);
    // Items of an earlier match's spawner would count in this one.
    if (spawnerWasRunning && !spawnerRunning_)
        if (BaseCollectablesController* spawner = collectablesController.Get()) spawner->MatchEnded();
}

void TrainingController::SetStarted() {
    // The set-ups use match_, player_ and arena_ without checking them, so a set start before any
    // match must stop here.
    if (match_.Get()) SetUp(false);
}

void TrainingController::SetUp(bool newMatch) {
    switch (route_) {
        case TrainingRoute::Plain: return SetUpPlain(newMatch);
        case TrainingRoute::RepCount: return SetUpRepCount();
        case TrainingRoute::Isometry: return SetUpBand(newMatch);
        case TrainingRoute::Tempo: return SetUpBand(newMatch);
    }
}

// Starts the spawner for a new match, or only tells it of the next set; the subscriptions made at
// match start stay in place for the later sets.
void TrainingController::SetUpPlain(bool newMatch) {
    BaseCollectablesController* spawner = Spawner();
    if (!spawner) return;
    // Raised only once a spawner is known to exist, for RunningSpawner and the check in
    // MatchStarted.
    spawnerRunning_ = true;
    if (!newMatch) return spawner->SetStarted();
    // Subscribe replaces a handler already there, so a second match never doubles one.
    spawner->OnCollectableReadyForCollection.Subscribe(this, &TrainingController::Collectables_OnReady);
    spawner->OnCollectableCollected.Subscribe(this, &TrainingController::Collectables_OnCollected);
    spawner->OnHitPlayer.Subscribe(this, &TrainingController::Collectables_OnHitPlayer);
    spawner->OnWillStartWave.Subscribe(this, &TrainingController::Collectables_OnWillStartWave);
    // Last, so that the handlers already hear whatever the spawner raises while it starts.
    spawner->MatchStartedWith(*arena_, *match_, *player_);
}

// Every set start places the bubble anew, in the state it was left in.
void TrainingController::SetUpRepCount() {
    RepCountController* reps = repCountController.Get();
    // Without a controller there is just no bubble; SetRepHappened still counts the repetitions.
    if (!reps) {
        engine().log().Warning("training controller '{}': the scene gives it no repetition controller", Name());
        return;
    }
    reps->MatchStarted(*player_, match_->config(), *arena_);
}

void TrainingController::SetEnded() {
    if (BaseCollectablesController* spawner = RunningSpawner()) spawner->SetEnded();
}

// Leaves spawnerRunning_ and route_ as they are; the next MatchStarted replaces both.
void TrainingController::MatchEnded() {
    if (BaseCollectablesController* spawner = RunningSpawner()) spawner->MatchEnded();
    // The band scrolls on; only its extension stops.
    if (IsBandRoute())
        if (TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get()) path->MatchEnded();
}

// The route is not asked: the flag goes to the band whenever the scene has one.
void TrainingController::UpdateIsometryIsOnTarget(bool isOnTarget) {
    if (TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get()) path->TogglePathSuccessfullyFollowed(isOnTarget);
}

void TrainingController::UpdateIsometrySuccessRateStats(float successRate) {
    if (GameMatch* match = match_.Get()) match->statsHandler().TempoSuccessChanged(successRate);
}

void TrainingController::UpdateTempoSuccessRateStats(float successRate) { UpdateIsometrySuccessRateStats(successRate); }

// Counts in the match first and only then bursts the bubble, so a refused repetition leaves the
// bubble alone.
void TrainingController::SetRepHappened() {
    GameMatch* match = match_.Get();
    // The statistics are read just below, so their presence is checked first.
    if (!match || !match->statsHandler().HasStats()) return;
    // With a target of 10, the call at 9 repetitions is counted and the call at 10 is refused. A
    // target of 0 refuses them all.
    if (match->config().TargetReps() <= match->stats().Repetitions()) return;
    match->DidRepetition();
    // Needs no check of the route, as the controller ignores the call while its bubble is not
    // placed.
    if (RepCountController* reps = repCountController.Get()) reps->RNDidRepetition();
}

// Warns when the scene has no spawner and is meant for set-up; RunningSpawner is the quiet lookup
// for the end calls.
BaseCollectablesController* TrainingController::Spawner() const {
    BaseCollectablesController* spawner = collectablesController.Get();
    if (!spawner) engine().log().Warning("training controller '{}': the scene gives it no spawner", Name());
    return spawner;
}

bool TrainingController::IsBandRoute() const {
    return route_ == TrainingRoute::Isometry || route_ == TrainingRoute::Tempo;
}

// Every set start builds the set's band anew.
void TrainingController::SetUpBand(bool newMatch) {
    TempoTrainingPathCreator* path = tempoTrainingPathCreator.Get();
    if (!path) {
        engine().log().Warning("training controller '{}': the scene gives it no band", Name());
        return;
    }
    if (route_ == TrainingRoute::Tempo) {
        if (newMatch) engine().log().Info("TEMPO");
        StartTempoBand(*path, *player_, *arena_, *match_);
    } else {
        if (newMatch) engine().log().Info("ISOMETRY");
        StartIsometryBand(*path, *player_, *arena_, *match_);
    }
    // This runs at every set start; since Subscribe replaces a handler already there, an item
    // still counts once in the later sets.
    path->OnCollectableReadyForCollection.Subscribe(this, &TrainingController::Path_OnReady);
    path->OnCollectableCollected.Subscribe(this, &TrainingController::Path_OnCollected);
}

void TrainingController::StartTempoBand(TempoTrainingPathCreator& path, PlayerController& player, Arena& arena,
                                        GameMatch& match) {
    // The player is scaled and switched to its mode before its start x and bounds are read for the
    // band, so keep this order.
    player.ScalePlayer(kBandPlayerScale);
    player.SetTrainingMode(std::string(TrainingType::TEMPO));
    // An earlier match of a type without a band may have switched the object off in MatchStarted.
    path.gameObject().SetActive(true);
    path.CreateTempoTrainingPath(match, arena, player.GetPlayerStartX(), player.GetMaxMinBounds());
}

void TrainingController::StartIsometryBand(TempoTrainingPathCreator& path, PlayerController& player, Arena& arena,
                                           GameMatch& match) {
    // Keeps the order of StartTempoBand: player first, then the band built from the player's
    // values.
    player.ScalePlayer(kBandPlayerScale);
    player.SetTrainingMode(std::string(TrainingType::ISOMETRY));
    path.gameObject().SetActive(true);
    path.CreateIsometryPath(match, arena, player.GetPlayerStartX(), player.GetMaxMinBounds());
}

void TrainingController::Path_OnReady(BaseCollectable& /*item*/) {
    if (GameMatch* match = match_.Get()) match->CollectableReadyForCollection();
}

// Band items count in the match only; the gain sound belongs to the spawner's items.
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

// Each receiver is looked up on its own, so a missing one does not keep the hit from the others.
void TrainingController::Collectables_OnHitPlayer(int /*instanceId*/, std::string_view tag) {
    if (GameMatch* match = match_.Get()) match->EnemyHit();
    if (AudioController* audio = audio_.Get()) audio->PlayHitSfx(tag);
    if (PlayerController* player = player_.Get()) player->EnemyHit(std::string(tag));
}

void TrainingController::Collectables_OnWillStartWave(float willStartAfter) {
    // The time passed is half a second less than the wait, but at least half a second: a wait of 3
    // gives 2.5, a wait of 0.8 gives 0.5.
    if (UIHelper* ui = ui_.Get()) ui->Hud().ShowAnnouncement(kWaveAnnouncement, std::max(0.5f, willStartAfter - 0.5f));
}

}  // namespace ruvo
