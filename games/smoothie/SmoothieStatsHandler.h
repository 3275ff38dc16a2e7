// SmoothieStatsHandler: Smoothie's scoring — 25 points a fruit, and a streak that is not timed:
// every catch extends it until a miss, which records a streak of two or more; so does a set's or
// the match's end, once, leaving the count as it stood for the report. Every 50 in a row is a big
// streak, cheered. The base's series window (1 s) only ends the HUD's series display.
#pragma once

#include "games/smoothie/SmoothieStats.h"
#include "match/StatsHandler.h"
#include "platform/Event.h"

namespace ruvo {

class SmoothieStatsHandler : public StatsHandlerOf<SmoothieStats> {
public:
    static constexpr int pointsPerCollectable = 25;
    static constexpr int cheerSerieSize = 50;

    /// A streak reached a multiple of cheerSerieSize.
    Event<> OnBigSerieAchieved;

    float collectionSeriTimeSeconds() const override { return 1.0f; }

    /// A fruit was caught: counted, 25 points, the streak extended (shown from 2, cheered at each
    /// multiple of 50). Throws NoStatistics before the match started, before anything changes.
    void FruitCollected();
    /// A fruit passed the miss line: a streak of two or more is recorded, and it starts again.
    void CollectableMissed();
    /// A fruit reached the collection line (or was caught before it).
    void CollectableReadyForCollection() { Stats().AddAbleToCollect(); }
    /// Also records a streak of two or more still running (once, however often the end is
    /// reported), so a flawless set keeps its streak as its biggest series.
    void CloseSeries() override;

private:
    bool streakRecorded_ = false;  // the running streak is in the record (its set has ended)
};

}  // namespace ruvo
