#include "games/memory/MemoryGameController.h"

#include "games/memory/MemoryCard.h"

namespace ruvo {

MemoryItemsHandler& MemoryGameController::Dealer() const {
    return Required(itemsHandler, "the Memory scene has no items handler");
}

void MemoryGameController::PreparePieces() {
    MemoryItemsHandler& dealer = Dealer();
    // A last pair of the previous match may still be waiting to end it.
    StopRoutine(kEndRoutine);
    Player().Initialise(Match().SharedConfig(), ArenaOfMatch());
    dealer.MatchStarted(ArenaOfMatch(), Match().SharedConfig());
}

void MemoryGameController::StartPieces() {
    MemoryItemsHandler& dealer = Dealer();
    dealer.OnPlayerCollected.Subscribe(this, &MemoryGameController::ItemsHandler_OnPlayerCollected);
    dealer.OnPlayerNotMatchedCards.Subscribe(this, &MemoryGameController::ItemsHandler_OnPlayerNotMatchedCards);
    dealer.OnMemoryCardsFinished.Subscribe(this, &MemoryGameController::ItemsHandler_OnMemoryCardsFinished);
    dealer.OnCardStartedHovering.Subscribe(this, &MemoryGameController::ItemsHandler_OnCardStartedHovering);
    dealer.OnCardStoppedHovering.Subscribe(this, &MemoryGameController::ItemsHandler_OnCardStoppedHovering);
}

void MemoryGameController::CleanUpBeforeReport() {
    // Ended by the pause screen while the last pair waits: it must not end the match again.
    StopRoutine(kEndRoutine);
    Dealer().ClearCards();
}


void MemoryGameController::ItemsHandler_OnPlayerCollected() {
    Audio().PlayGainSfx();
    Match().StatsHandler().CardsMatchAchieved();
}

void MemoryGameController::ItemsHandler_OnPlayerNotMatchedCards() {
    Audio().PlayNegativeSfx();
    Match().StatsHandler().CardsMatchFailed();
}

void MemoryGameController::ItemsHandler_OnMemoryCardsFinished() {
    StopRoutine(kEndRoutine);
    StartRoutine(EndAfterLastPair(), kEndRoutine);
}

void MemoryGameController::ItemsHandler_OnCardStoppedHovering() {
    // The physics tells a card the cursor came onto before the one it left when both happen in
    // one step: the gauge then already fills for the new card and must go on.
    for (const Ref<MemoryCard>& card : Dealer().memoryCards())
        if (card.IsAlive() && card->isHovered()) return;
    Player().ResetCursorScale();
}

Routine MemoryGameController::EndAfterLastPair() {
    co_await Seconds(kEndDelaySeconds);
    if (!Match().ended()) OnMatchEnded();
}

}  // namespace ruvo
