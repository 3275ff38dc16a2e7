#include "match/StatsHandler.h"

#include <utility>

#include "host/records/Constants.h"
#include "platform/Engine.h"
#include "platform/Numeric.h"

namespace ruvo {
namespace {

// Seconds of game time since `moment`, and the window as the decimal it was written as; a
// collection exactly one window after the last still belongs to the series (the frame contract
// forgives the rounding of summed frame steps).
bool WithinWindow(double elapsed, float window) {
    return elapsed <= Time::ToSeconds(window) + Time::kTolerance;
}

}  // namespace

void StatsHandler::MatchStarted(std::shared_ptr<const GameConfig> config) {
    gameConfig_ = std::move(config);
    // The earlier match's records went to the host with its end: a module that plays match
    // after match keeps only the running one's.
    statsPerSet_.clear();
    CreateNewStats();
}

void StatsHandler::ProceedSet() {
    if (!gameConfig_) throw std::logic_error("no set follows before the match started");
    CreateNewStats();
    if (Is(gameConfig_->trainingType, TrainingType::REPCOUNT)) {
        OnRepetitionsChanged.Raise(0);
    } else {
        OnScorePointsChanged.Raise(stats().Score());
    }
}

void StatsHandler::CreateNewStats() {
    // A record from the start, so a game's Reset override can read it before the base's.
    statsPerSet_.push_back({static_cast<int>(statsPerSet_.size()), MakeStats()});
    Reset();
}

void StatsHandler::Reset() {
    if (!statsPerSet_.empty()) statsPerSet_.back().Stats = MakeStats();
    ForgetSeries();
}

void StatsHandler::ForgetSeries() {
    lastCollectableCollectedAtTime_ = 0.0;
    inTimeCollectionSeriCount_ = 0;
}

GameStats& StatsHandler::stats() const {
    // The current set is always the last one begun: set numbers only grow.
    if (statsPerSet_.empty()) throw NoStatistics();
    return *statsPerSet_.back().Stats;
}

void StatsHandler::CollectableCollected(bool hasTimedSerie) {
    stats();  // throws before the first set, before anything changes
    const double now = engine().time().Now();
    const double last = std::exchange(lastCollectableCollectedAtTime_, now);
    // The state is complete before the event: a handler may break or reset the series.
    if (hasTimedSerie && (last == 0.0 || WithinWindow(now - last, collectionSeriTimeSeconds()))) {
        inTimeCollectionSeriCount_ = SaturatingAdd(inTimeCollectionSeriCount_, 1);
        OnSeriCountChanged.Raise(inTimeCollectionSeriCount_);
    }
    OnScorePointsChanged.Raise(stats().Score());  // read afresh: a handler may have reset it
}

void StatsHandler::Update() {
    if (lastCollectableCollectedAtTime_ > 0.0 &&
        !WithinWindow(engine().time().Now() - lastCollectableCollectedAtTime_, collectionSeriTimeSeconds())) {
        SeriFinished(false);
    }
}

void StatsHandler::SeriFinished(bool skipEventRaise) {
    if (inTimeCollectionSeriCount_ > 0) stats().SerieAchieved(inTimeCollectionSeriCount_);
    ForgetSeries();
    if (!skipEventRaise) OnSeriTimeFinished.Raise();
}

GameStats& StatsHandler::FinishSerie() {
    stats();  // throws before the first set, before anything changes
    SeriFinished(false);
    return stats();
}

void StatsHandler::CloseSeries() {
    if (inTimeCollectionSeriCount_ >= 2) SeriFinished(true);
}

void StatsHandler::SetEnded() {
    CloseSeries();
    ForgetSeries();
}

void StatsHandler::ScoreChanged() { OnScorePointsChanged.Raise(stats().Score()); }

void StatsHandler::TempoSuccessChanged(float newSuccessPercent) {
    stats().UpdateTempoSuccessRate(newSuccessPercent);
    OnTempoSuccessRateChanged.Raise(newSuccessPercent);
}

void StatsHandler::OnDidRepetition() {
    GameStats& record = stats();
    record.DidRepetition();
    OnRepetitionsChanged.Raise(record.Repetitions());
}

}  // namespace ruvo
