#include "games/memory/MemoryStatsHandler.h"

namespace ruvo {

void MemoryStatsHandler::CardsMatchAchieved() {
    MemoryStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCardMatch();
    stats.AddScore(pointsPerCardsMatch);
    StatsHandler::CollectableCollected(true);
}

void MemoryStatsHandler::CardsMatchFailed() {
    Stats();  // throws before the first set, before anything changes
    SeriFinished(false);
    // Read afresh: a handler of OnSeriTimeFinished may have reset the record.
    Stats().RemoveScore(pointsLostPerCardsMatchFail);
    ScoreChanged();
}

}  // namespace ruvo
