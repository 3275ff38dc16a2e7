#include "games/memory/MemoryStatsHandler.h"

namespace ruvo {

void MemoryStatsHandler::CardsMatchAchieved() {
    MemoryStats& stats = Stats();  // throws before the first set, before anything changes
    stats.AddCardMatch();
    stats.AddScore(pointsPerCardsMatch);
    StatsHandler::CollectableCollected(true);
}

void MemoryStatsHandler::CardsMatchFailed() {
    FinishSerie().RemoveScore(pointsLostPerCardsMatchFail);
    ScoreChanged();
}

}  // namespace ruvo
