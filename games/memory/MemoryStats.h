// MemoryStats: one Memory match's statistics — the base record plus the pairs found.
#pragma once

#include "match/GameStats.h"

namespace ruvo {

class MemoryStats : public GameStats {
public:
    /// Pairs found in the match.
    int cardMatchesAchieved() const { return cardMatchesAchieved_; }
    void AddCardMatch();

protected:
    /// The base members, then "cardMatchesAchieved".
    void WriteMembers(JsonObjectWriter& json) const override;

private:
    int cardMatchesAchieved_ = 0;
};

}  // namespace ruvo
