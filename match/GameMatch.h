// GameMatch: the match clock, the set index and the current set's target; decides when a set or
// the whole match is over — by its clock or by its repetition goal — and says which through
// events, which the game controller answers. The base of every game's match. Scoring lives in
// the StatsHandler, which the match starts and advances.
//
// Runs every frame (Update): while a timed set runs, the clock advances by the frame's game
// step and ends the set in the first frame at or after `durationSec`.
#pragma once

#include <cstdint>
#include <memory>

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
    /// A set ended and another follows (its clock ran out in a game that plays sets, or its
    /// repetition goal was reached); the match waits for StartNextSet.
    Event<> OnSetEnded;
    /// The last set's repetition goal was reached; the end follows ConditionEndDelaySeconds later.
    Event<> OnMatchEnding;
    /// The match is over: the clock of its last set ran out, or the delay after its goal passed.
    Event<> OnMatchEnded;
    /// The clock reached `durationSec` (after OnSetEnded or OnMatchEnded, which say what ended).
    Event<> OnMatchDurationEnded;

    /// The match is timed: false in "REPCOUNT" training, and always in games without a clock.
    virtual bool HasDuration() const { return hasDuration_; }
    /// The game plays several sets, with a pause for the host between them; a game that does not
    /// ends its match with the first set's clock, whatever set entries follow.
    virtual bool PlaysSets() const { return false; }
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
    /// Read it afresh through the match: a new match replaces the record.
    const GameConfig& config() const { return *config_; }
    int currentSetIndex() const { return currentSetIndex_; }
    /// How many matches have started on this match object (a refused StartMatch counts none).
    std::uint64_t matchesStarted() const { return matchesStarted_; }
    float ConfigTarget() const { return configTarget_; }
    float AddedTarget() const { return addedTarget_; }
    /// Game time elapsed in the current set, in seconds.
    float duration() const { return static_cast<float>(elapsed_); }
    /// The clock may run.
    bool started() const { return started_; }
    /// The current set or the match has ended.
    bool ended() const { return ended_; }

    /// The handler set up with the scene; throws std::logic_error when there is none.
    StatsHandler& statsHandler() const;
    /// The current set's statistics (see StatsHandler::stats).
    GameStats& stats() const { return statsHandler().stats(); }

    /// Set up with the scene.
    void SetStatsHandler(StatsHandler& handler) { statsHandler_ = handler; }

protected:
    /// `initialConfig` is a default record of the game's type; StartMatch accepts only records
    /// of exactly that type, so a reader may take config() as the game's own record.
    explicit GameMatch(std::shared_ptr<const GameConfig> initialConfig);

    void Update() override;

private:
    // The clock restarts from 0 for a new set (of a new match or the next one).
    void BeginSet();
    // The clock stands and the set (or the match) is over.
    void MarkEnded();
    // The clock ran out: the set ends when the game plays sets and one follows, else the match.
    void EndByClock();
    void StartMatchEndedByCondition();
    Routine EndByConditionsAfter(float seconds);

    std::shared_ptr<const GameConfig> config_;
    double durationLimit_ = 0.0;  // config_->durationSec, as the decimal it was written as
    double elapsed_ = 0.0;        // kept in full precision so the set ends in the expected frame
    std::uint64_t setGeneration_ = 0;  // counts set starts, so a tick handler's restart is seen
    std::uint64_t matchesStarted_ = 0;
    int currentSetIndex_ = 0;
    float configTarget_ = 0.0f;
    float addedTarget_ = 0.0f;
    bool started_ = false;
    bool ended_ = false;
    bool hasDuration_ = false;
    Ref<StatsHandler> statsHandler_;
};

}  // namespace ruvo
