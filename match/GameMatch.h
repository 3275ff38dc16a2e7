// GameMatch: the match clock, the set index and the current set's target; decides when a timed
// set or the whole match is over and says so through events, which the game controller answers.
// The base of every game's match (through MatchOf below). Scoring lives in the StatsHandler,
// which the match starts and advances.
//
// Runs every frame (Update): while a timed set runs, the clock advances by the frame's game
// step and ends the set in the first frame at or after `durationSec`.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "host/records/GameConfig.h"
#include "match/StatsHandler.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace ruvo {

class GameMatch : public Component {
public:
    /// Every frame while the clock runs (also while paused, with the unchanged duration).
    Event<float> OnMatchDurationChanged;
    /// The clock reached `durationSec`; the controller decides whether a set or the match ended.
    Event<> OnMatchDurationEnded;
    /// The repetition goal of a set that is not the last was reached.
    Event<> OnSetEndByConditions;
    /// The repetition goal of the last set was reached; the end follows ConditionEndDelaySeconds later.
    Event<> OnMatchEndingByConditions;
    /// That delay has passed: the match is over.
    Event<> OnMatchEndByConditions;

    /// The match is timed: false in "REPCOUNT" training, and always in games without a clock.
    virtual bool HasDuration() const { return hasDuration_; }
    /// The HUD shows the score.
    virtual bool HasPoints() const { return true; }
    /// Seconds of game time between reaching the last set's repetition goal and the match end.
    virtual float ConditionEndDelaySeconds() const { return 0.0f; }
    virtual void EnemyHit() {}
    virtual void CollectableReadyForCollection() {}
    virtual void CollectableCollected() {}

    /// Starts a match of `config` (a record of the game's own type), and with it the
    /// statistics. A game extends it to switch off decoration under `lowGraphics`.
    virtual void StartMatch(std::shared_ptr<const GameConfig> config);
    /// One repetition was made; in "REPCOUNT" training the goal ends the set or the match.
    void DidRepetition();
    /// Begins the next set. Refused (returns false, nothing changes) when no set entry is left.
    bool StartNextSet();
    /// A set entry follows the current one.
    bool HasMoreSets() const;

    /// The set entry at currentSetIndex; throws std::out_of_range when there is none.
    const ActivitySetConfig& GetCurrentSetConfig() const;
    /// ConfigTarget := the current set entry's target.
    void SetCurrentSetTarget();
    /// AddedTarget := ConfigTarget in "ISOMETRY" and "TEMPO" training, else 0.
    void SetCurrentSetAddedTarget();
    /// The top of the single-channel force range: the target, doubled in the guided trainings.
    float ConfigAddedTargetSum() const { return configTarget_ + addedTarget_; }

    /// The running match's configuration; a default record of the game's type before the first.
    /// A reader that keeps it across frames keeps the shared record, which a new match replaces.
    const GameConfig& config() const { return *config_; }
    const std::shared_ptr<const GameConfig>& sharedConfig() const { return config_; }
    int currentSetIndex() const { return currentSetIndex_; }
    float ConfigTarget() const { return configTarget_; }
    float AddedTarget() const { return addedTarget_; }
    /// Game time elapsed in the current set, in seconds.
    float duration() const { return static_cast<float>(elapsed_); }
    /// The clock may run.
    bool started() const { return started_; }
    /// The current set or the match has ended.
    bool ended() const { return ended_; }
    bool IsPaused() const { return !started_; }
    bool IsEnded() const { return ended_; }

    /// The handler set up with the scene; throws std::logic_error when there is none.
    StatsHandler& statsHandler() const;
    /// The current set's statistics (see StatsHandler::stats).
    GameStats& stats() const { return statsHandler().stats(); }

    void StopMatch() { started_ = false; }
    void MatchEnded();
    /// As MatchEnded, then raises OnMatchDurationEnded.
    void MatchEndedByDuration();
    /// Sets the statistics handler's series window.
    void SetSeriTimeLimit(float limitDuration);

protected:
    /// `initialConfig` is a default record of the game's type; StartMatch accepts only records
    /// of exactly that type.
    explicit GameMatch(std::shared_ptr<const GameConfig> initialConfig);

    void Update() override;
    void SetStatsHandlerRef(StatsHandler& handler) { statsHandler_ = handler; }

private:
    // The clock restarts from 0 for a new set (of a new match or the next one).
    void BeginSet();
    void StartMatchEndedByCondition();
    Routine EndByConditionsAfter(float seconds);

    std::shared_ptr<const GameConfig> config_;
    double durationLimit_ = 0.0;  // config_->durationSec, as the decimal it was written as
    double elapsed_ = 0.0;        // kept in full precision so the set ends in the expected frame
    std::uint64_t setGeneration_ = 0;  // counts set starts, so a tick handler's restart is seen
    int currentSetIndex_ = 0;
    float configTarget_ = 0.0f;
    float addedTarget_ = 0.0f;
    bool started_ = false;
    bool ended_ = false;
    bool hasDuration_ = false;
    Ref<StatsHandler> statsHandler_;
};

/// A game's match: its configuration and statistics handler as the game's own types. (Inside a
/// game's match the member StatsHandler() hides the class name; write ruvo::StatsHandler there.)
template <class TConfig, class THandler>
class MatchOf : public GameMatch {
    static_assert(std::is_base_of_v<GameConfig, TConfig>);
    static_assert(std::is_base_of_v<ruvo::StatsHandler, THandler>);

public:
    MatchOf() : GameMatch(std::make_shared<const TConfig>()) {}

    /// The running match's configuration (a default one before the first).
    const TConfig& Config() const { return static_cast<const TConfig&>(config()); }
    std::shared_ptr<const TConfig> SharedConfig() const { return std::static_pointer_cast<const TConfig>(sharedConfig()); }
    /// The scene's statistics handler; throws std::logic_error when there is none.
    THandler& StatsHandler() const { return static_cast<THandler&>(statsHandler()); }
    /// Set up with the scene.
    void SetStatsHandler(THandler& handler) { SetStatsHandlerRef(handler); }
};

}  // namespace ruvo
