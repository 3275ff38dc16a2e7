// TrainingController: runs a match of one of the training games by its training type. The game
// controller hands it the match; it sets up the arena's content at match start and at every set
// start, tears it down at set and match end, and takes the host's training calls (on-target
// flags, success rates, repetitions).
//
// Each training type has its own set-up (TrainingRoute). The plain type runs the scene's
// collectables controller: its items and enemies count in the match and sound, and its waves
// are announced on the HUD. The repetition-count type places the repetition bubble next to the
// player; the host's repetitions burst it, and the match ends the set at its target. "TEMPO" and
// "ISOMETRY" scale the player to 0.65 and build the set's band at every set start
// (TempoTrainingPathCreator); its items count in the match, it scrolls on past a set end, and
// the host's on-target flags colour it. The training calls are live in every type: success rates
// go to the set's record as the host sent them, and repetitions count up to the configuration's
// target.
#pragma once

#include <string_view>

#include "input/TrainingCalls.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "training/TrainingRoute.h"

namespace ruvo {

class Arena;
class AudioController;
class BaseCollectable;
class BaseCollectablesController;
class GameMatch;
class PlayerController;
class RepCountController;
class TempoTrainingPathCreator;
class UIHelper;

class TrainingController : public Component, public TrainingCalls {
public:
    /// The HUD's text when a wave of items is due.
    static constexpr const char* kWaveAnnouncement = "Incoming Wave!!";

    /// Set with the scene: the item spawner of the plain type, the repetition bubble's
    /// controller.
    Ref<BaseCollectablesController> collectablesController;
    Ref<RepCountController> repCountController;
    /// Set with the scene: the band of the "TEMPO" and "ISOMETRY" types.
    Ref<TempoTrainingPathCreator> tempoTrainingPathCreator;
    /// The player's share of its scene size while it follows a band.
    static constexpr float kBandPlayerScale = 0.65f;

    /// Keeps the match's pieces, then sets up the match's training type (its exact text).
    void MatchStarted(PlayerController& player, Arena& arena, UIHelper& ui, AudioController& audio, GameMatch& match);
    /// The next set has begun: its type's set-up again.
    void SetStarted();
    /// In the types that run the spawner, it stops and clears; nothing else stops at a set end.
    void SetEnded();
    void MatchEnded();
    /// Every force value the player accepted; nothing reads it yet.
    void SingleChannelInputReceived(float /*input*/) {}
    BaseCollectablesController* GetCollectablesController() const { return collectablesController.Get(); }
    /// The spawner when this match's type runs it, else nullptr.
    BaseCollectablesController* RunningSpawner() const { return spawnerRunning_ ? collectablesController.Get() : nullptr; }
    TrainingRoute route() const { return route_; }

    /// The band's colour: white on target, magenta not.
    void UpdateIsometryIsOnTarget(bool isOnTarget) override;
    void UpdateTempoIsOnTarget(bool isOnTarget) override { UpdateIsometryIsOnTarget(isOnTarget); }
    /// The host's rate, kept as the set's TempoSuccessPercent exactly as sent.
    void UpdateIsometrySuccessRateStats(float successRate) override;
    void UpdateTempoSuccessRateStats(float successRate) override;
    /// One repetition, until the set has the configuration's targetReps (ignored before a
    /// match); the bubble bursts when it was placed for this match.
    void SetRepHappened() override;

private:
    // The set-up of the match's type, at match start (`newMatch`) and at each set start.
    void SetUp(bool newMatch);
    void SetUpPlain(bool newMatch);
    void SetUpRepCount();
    // The band types: the player scaled and gliding, the set's band built, its items counted.
    void SetUpBand(bool newMatch);

    BaseCollectablesController* Spawner() const;
    void StartTempoBand(TempoTrainingPathCreator& path, PlayerController& player, Arena& arena, GameMatch& match);
    void StartIsometryBand(TempoTrainingPathCreator& path, PlayerController& player, Arena& arena, GameMatch& match);
    bool IsBandRoute() const;
    void Path_OnReady(BaseCollectable& item);
    void Path_OnCollected(BaseCollectable& item);

    void Collectables_OnReady(BaseCollectable& item);
    void Collectables_OnCollected(BaseCollectable& item);
    void Collectables_OnHitPlayer(int instanceId, std::string_view tag);
    void Collectables_OnWillStartWave(float willStartAfter);

    Ref<PlayerController> player_;
    Ref<Arena> arena_;
    Ref<UIHelper> ui_;
    Ref<AudioController> audio_;
    Ref<GameMatch> match_;
    TrainingRoute route_ = TrainingRoute::Plain;
    bool spawnerRunning_ = false;
};

}  // namespace ruvo
