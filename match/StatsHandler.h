// StatsHandler: keeps one statistics record per set and the running series — collections made
// each within a short window after the previous one. The base of every game's handler, which
// adds its scoring rules and its own record type (through StatsHandlerOf below).
//
// Runs every frame (Update): the series timer closes a series whose window ran out.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "host/records/GameConfig.h"
#include "match/GameStats.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace ruvo {

/// One set's record with its set number. The handler owns the record until the next match
/// starts; the record never moves when more sets begin.
struct StatsPerSet {
    int SetIndex = 0;
    std::unique_ptr<GameStats> Stats;
};

/// Thrown when the statistics are read before the first set began.
struct NoStatistics : std::logic_error {
    NoStatistics() : std::logic_error("no statistics before the match started") {}
};

class StatsHandler : public Component {
public:
    /// After each collection, on ScoreChanged, and when a set that is not "REPCOUNT" begins
    /// after the first.
    Event<int> OnScorePointsChanged;
    /// When a collection starts or extends a series, and on RaiseSeriCountChanged.
    Event<int> OnSeriCountChanged;
    /// When a series ends because its window ran out or a game broke it (not at match end).
    Event<> OnSeriTimeFinished;
    /// For the games; nothing here raises it.
    Event<> OnShouldProceedLevel;
    Event<float> OnTempoSuccessRateChanged;
    /// After each repetition; with 0 when a "REPCOUNT" set begins after the first.
    Event<int> OnRepetitionsChanged;

    /// The series window: the longest pause, in seconds of game time, between two collections
    /// of one series.
    virtual float collectionSeriTimeSeconds() const { return collectionSeriTimeSeconds_; }
    void SetCollectionSeriTimeSeconds(float seconds) { collectionSeriTimeSeconds_ = seconds; }

    /// Keeps the configuration and begins the match's first set (number 0), dropping the
    /// records of any earlier match.
    void MatchStarted(std::shared_ptr<const GameConfig> config);
    /// Begins the next set with a fresh record (a running series is dropped, as by Reset).
    /// Refused (throws std::logic_error) before MatchStarted.
    void ProceedSet();
    /// At match end: records a running series of two or more, without an event. A series of
    /// one is left running (the timer may still close it). A game that counts series of its
    /// own closes them here too.
    virtual void CloseSeries();
    /// At the end of a set another follows, before its report: closes the series as at match
    /// end (CloseSeries) and drops a series of one left running, so nothing joins the record
    /// once it is sent and the next set begins with none.
    void SetEnded();
    /// Records the running series (if any) and ends it; raises OnSeriTimeFinished unless told not to.
    void SeriFinished(bool skipEventRaise);
    /// Raises OnScorePointsChanged with the current score (after a game took points away).
    void ScoreChanged();
    void RaiseSeriCountChanged(int serieCount) { OnSeriCountChanged.Raise(serieCount); }
    /// Keeps the host's latest success rate for the set.
    virtual void TempoSuccessChanged(float newSuccessPercent);
    /// Counts one repetition in the current set.
    virtual void OnDidRepetition();
    /// A fresh record for the current set, and no running series. A game that keeps counters of
    /// its own in the handler resets them here after the base.
    virtual void Reset();

    /// The current set's record, the one sent to the host. Read it afresh each time: Reset
    /// replaces it. Throws NoStatistics before the first set.
    GameStats& stats() const;
    bool HasStats() const { return !statsPerSet_.empty(); }
    /// Every set's record the running (or last) match has begun, in order.
    const std::vector<StatsPerSet>& statsPerSet() const { return statsPerSet_; }
    /// The current set's number, from 0; -1 before the first.
    int currentSetIndex() const { return static_cast<int>(statsPerSet_.size()) - 1; }
    /// Length of the running series; 0 when none runs.
    int inTimeCollectionSeriCount() const { return inTimeCollectionSeriCount_; }
    /// Game time of the last collection of the running series; 0 when none runs.
    double lastCollectableCollectedAtTime() const { return lastCollectableCollectedAtTime_; }
    /// The running match's configuration; nullptr before the first.
    const GameConfig* gameConfig() const { return gameConfig_.get(); }

protected:
    /// A collection, after the game added its points: a timed one starts or extends a series.
    /// Then raises OnScorePointsChanged. Not virtual: a game's own CollectableCollected() calls
    /// it as StatsHandler::CollectableCollected(timed).
    void CollectableCollected(bool hasTimedSerie);
    /// A game's break in the series (a hit, a lost ball, a wrong pair): records the running
    /// series and ends it (OnSeriTimeFinished), then returns the current record read afresh — a
    /// handler of that event may have reset it. Throws NoStatistics before the first set, before
    /// anything changes.
    GameStats& FinishSerie();
    /// A fresh record of the game's type.
    virtual std::unique_ptr<GameStats> MakeStats() const { return std::make_unique<GameStats>(); }

    void Update() override;

private:
    void CreateNewStats();
    // No series runs (and the timer has nothing to close).
    void ForgetSeries();

    std::vector<StatsPerSet> statsPerSet_;
    double lastCollectableCollectedAtTime_ = 0.0;
    int inTimeCollectionSeriCount_ = 0;
    float collectionSeriTimeSeconds_ = 2.0f;
    std::shared_ptr<const GameConfig> gameConfig_;
};

/// A game's handler: records of the game's own type, and the typed view `Stats`.
template <class TStats>
class StatsHandlerOf : public StatsHandler {
    static_assert(std::is_base_of_v<GameStats, TStats>);

public:
    /// The current set's record as the game's type (see stats()).
    TStats& Stats() const { return static_cast<TStats&>(stats()); }

protected:
    /// StatsHandler::FinishSerie, the record as the game's type.
    TStats& FinishSerie() { return static_cast<TStats&>(StatsHandler::FinishSerie()); }
    std::unique_ptr<GameStats> MakeStats() const final { return std::make_unique<TStats>(); }
};

}  // namespace ruvo
