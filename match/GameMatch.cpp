/*
 * Runs the clock, set index and targets of a match and announces through events when a set or the
 * match ends. StartMatch resets this state and then starts the statistics. From there Update ends
 * a timed set by its clock, while DidRepetition ends a set or the match by its repetition goal.
 * After OnSetEnded the next set waits for a StartNextSet call, which moves match and statistics on
 * together.
 */
#include "match/GameMatch.h"

#include <string>
#include <typeinfo>

#include "host/records/Constants.h"
#include "platform/Engine.h"

namespace ruvo {
namespace {

constexpr const char* kEndByConditions = "EndByConditions";

}  // namespace

GameMatch::GameMatch(std::shared_ptr<const GameConfig> initialConfig) : config_(std::move(initialConfig)) {
    // Together with the null check in StartMatch this keeps config_ non-null for the object's
    // whole life, so config() can dereference it unchecked.
    if (!config_) throw std::invalid_argument("a match needs its game's default configuration");
}

StatsHandler& GameMatch::statsHandler() const {
    return Required(statsHandler_, "the match has no statistics handler");
}

void GameMatch::StartMatch(std::shared_ptr<const GameConfig> config) {
    if (!config) throw std::invalid_argument("StartMatch needs a configuration");
    const GameConfig& given = *config;
    const GameConfig& own = *config_;
    if (typeid(given) != typeid(own))
        throw std::invalid_argument("StartMatch needs a configuration of this game's own type");
    // Fetched before any state changes: a missing handler throws here and leaves the current match
    // and its pending end untouched.
    StatsHandler& handler = statsHandler();
    // A new match replaces one still ending: its delayed end must not end the new match.
    StopRoutine(kEndByConditions);

    config_ = std::move(config);
    durationLimit_ = Time::ToSeconds(config_->durationSec);
    currentSetIndex_ = 0;
    hasDuration_ = !Is(config_->trainingType, TrainingType::REPCOUNT);
    if (!config_->setConfigs.empty()) {
        SetCurrentSetTarget();
        SetCurrentSetAddedTarget();
    }
    BeginSet();
    ++matchesStarted_;
    handler.MatchStarted(config_);
}

void GameMatch::Update() {
    if (!started_ || !HasDuration()) return;
    elapsed_ += engine().time().FrameStep();
    const std::uint64_t set = setGeneration_;
    OnMatchDurationChanged.Raise(duration());
    // A handler of the tick may have stopped, restarted or destroyed the match.
    if (!started_ || set != setGeneration_ || !IsAlive()) return;
    // Summed frame steps can land a hair below the limit; the tolerance ends the set in that frame
    // instead of one later.
    if (elapsed_ + Time::kTolerance >= durationLimit_) EndByClock();
}

void GameMatch::DidRepetition() {
    StatsHandler& handler = statsHandler();
    handler.OnDidRepetition();
    // Equality makes the goal fire once: with a targetReps of 10, at the tenth repetition and not
    // again at the eleventh.
    if (!Is(config_->trainingType, TrainingType::REPCOUNT) ||
        config_->targetReps != static_cast<float>(handler.stats().Repetitions()))
        return;
    if (HasMoreSets()) {
        OnSetEnded.Raise();
    } else {
        StartMatchEndedByCondition();
    }
}

void GameMatch::StartMatchEndedByCondition() {
    // Armed before the event, and only once, so that a handler starting a new match cancels it.
    StopRoutine(kEndByConditions);
    StartRoutine(EndByConditionsAfter(ConditionEndDelaySeconds()), kEndByConditions);
    OnMatchEnding.Raise();
}

Routine GameMatch::EndByConditionsAfter(float seconds) {
    co_await Seconds(seconds);
    MarkEnded();
    OnMatchEnded.Raise();
}

bool GameMatch::StartNextSet() {
    StatsHandler& handler = statsHandler();
    if (!HasMoreSets()) {
        engine().log().Warning("{}: no set left to start (set {} of {})", Name(), currentSetIndex_ + 1,
                               config_->setConfigs.size());
        return false;
    }
    BeginSet();
    ++currentSetIndex_;
    SetCurrentSetTarget();
    SetCurrentSetAddedTarget();
    // Comes last because it raises a score or repetition event, whose listeners then already see
    // the new index, targets and restarted clock.
    handler.ProceedSet();
    return true;
}

bool GameMatch::HasMoreSets() const {
    // The sign is checked before the cast, which would turn a negative index into a huge one. With
    // 3 entries, index 1 has a successor (2 < 3) and index 2 has none.
    return currentSetIndex_ >= 0 && static_cast<std::size_t>(currentSetIndex_) + 1 < config_->setConfigs.size();
}

const ActivitySetConfig& GameMatch::GetCurrentSetConfig() const {
    const auto& sets = config_->setConfigs;
    if (currentSetIndex_ < 0 || static_cast<std::size_t>(currentSetIndex_) >= sets.size())
        throw std::out_of_range("no set configuration for set " + std::to_string(currentSetIndex_));
    return sets[static_cast<std::size_t>(currentSetIndex_)];
}

void GameMatch::SetCurrentSetTarget() { configTarget_ = GetCurrentSetConfig().target; }

void GameMatch::SetCurrentSetAddedTarget() {
    // A target of 40 thus gives a ConfigAddedTargetSum of 80 in target training and 40 otherwise.
    addedTarget_ = IsTargetTraining(config_->trainingType) ? configTarget_ : 0.0f;
}

void GameMatch::BeginSet() {
    elapsed_ = 0.0;
    ended_ = false;
    started_ = true;
    ++setGeneration_;
}

void GameMatch::MarkEnded() {
    started_ = false;
    ended_ = true;
}

void GameMatch::EndByClock() {
    // Marked before the events, so a listener that starts the next set or a new match keeps its
    // running clock; marking afterwards would stop it.
    MarkEnded();
    // What ended is told first: the controller's report comes before the clock's own listeners.
    if (PlaysSets() && HasMoreSets()) {
        OnSetEnded.Raise();
    } else {
        OnMatchEnded.Raise();
    }
    OnMatchDurationEnded.Raise();
}

}  // namespace ruvo
