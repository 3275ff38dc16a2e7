#include "games/memory/MemoryGameController.h"

#include "games/memory/MemoryCard.h"

namespace ruvo {

MemoryItemsHandler& MemoryGameController::Dealer() const {
    return Required(itemsHandler, "the Memory scene has no items handler");
}

void MemoryGameController::PreparePieces() {
    MemoryItemsHandler& dealer = Dealer();
    dealer.MatchStarted(Context());
}

void MemoryGameController::StartPieces() {
    MemoryItemsHandler& dealer = Dealer();
    dealer.OnPlayerCollected.Subscribe(this, &MemoryGameController::ItemsHandler_OnPlayerCollected);
    dealer.OnPlayerNotMatchedCards.Subscribe(this, &MemoryGameController::ItemsHandler_OnPlayerNotMatchedCards);
    dealer.OnMemoryCardsFinished.Subscribe(this, &MemoryGameController::ItemsHandler_OnMemoryCardsFinished);
    dealer.OnCardStartedHovering.Subscribe(this, &MemoryGameController::ItemsHandler_OnCardStartedHovering);
    dealer.OnCardStoppedHovering.Subscribe(this, &MemoryGameController::ItemsHandler_OnCardStoppedHovering);
}

void MemoryGameController::CleanUpBeforeReport() { Dealer().ClearCards(); }

void MemoryGameController::ItemsHandler_OnPlayerCollected() {
    Audio().PlayGainSfx();
    Stats().CardsMatchAchieved();
}

void MemoryGameController::ItemsHandler_OnPlayerNotMatchedCards() {
    Audio().PlayNegativeSfx();
    Stats().CardsMatchFailed();
}

void MemoryGameController::ItemsHandler_OnMemoryCardsFinished() { EndMatchAfter(kEndDelaySeconds); }

void MemoryGameController::ItemsHandler_OnCardStoppedHovering() {
    // The physics tells a card the cursor came onto before the one it left when both happen in
    // one step: the gauge then already fills for the new card and must go on.
    for (const Ref<MemoryCard>& card : Dealer().memoryCards())
        if (card.IsAlive() && card->isHovered()) return;
    Player().ResetCursorScale();
}

}  // namespace ruvo
