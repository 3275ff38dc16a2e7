// SmoothieStats: one Smoothie set's statistics — the shared record of the games that count
// items, with Smoothie's accuracy and the streak of fruit caught since the last miss.
#pragma once

#include "match/CollectionStats.h"

namespace ruvo {

class SmoothieStats : public CollectionStats {
public:
    /// collectablesCollected × 100 / collectablesAbleToCollect in single precision, rounded half
    /// to even, at most 100; 0 while no fruit could be caught.
    int CollectAccuracyPercentage() const override;

    /// Fruit caught since the last miss (or the set's start).
    int serieFruitsCollected() const { return serieFruitsCollected_; }
    /// One more caught in a row; returns the streak.
    int ExtendStreak();
    /// A miss: the streak starts again from 0; returns what it was.
    int BreakStreak();

protected:
    /// The shared members, then "serieFruitsCollected".
    void WriteMembers(JsonObjectWriter& json) const override;

private:
    int serieFruitsCollected_ = 0;
};

}  // namespace ruvo
