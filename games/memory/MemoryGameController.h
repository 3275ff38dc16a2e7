// MemoryGameController: Memory on the game template — one match without a clock, which the last
// pair ends 0.2 s after it is found (or the pause screen's end). The dealer lays the cards out
// in the arena once the match has started, before the HUD shows; its pairs score and sound,
// and its cards' hovering fills the cursor's gauge. At the match end the cards are cleared
// before the report.
#pragma once

#include "entry/GameController.h"
#include "games/memory/MemoryAudioController.h"
#include "games/memory/MemoryItemsHandler.h"
#include "games/memory/MemoryMatch.h"
#include "games/memory/MemoryMatchUI.h"
#include "games/memory/MemoryPlayerController.h"
#include "games/memory/MemoryTypes.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class MemoryGameController : public GameControllerFor<MemoryTypes> {
public:
    /// Seconds of game time between the last pair found and the match end.
    static constexpr float kEndDelaySeconds = 0.2f;

    /// Set with the scene.
    Ref<MemoryItemsHandler> itemsHandler;

protected:
    void PreparePieces() override;
    void StartPieces() override;
    void CleanUpBeforeReport() override;

private:
    MemoryItemsHandler& Dealer() const;

    void ItemsHandler_OnPlayerCollected();
    void ItemsHandler_OnPlayerNotMatchedCards();
    void ItemsHandler_OnMemoryCardsFinished();
    void ItemsHandler_OnCardStartedHovering(float secondsToOpen) { Player().StartCursorScaleUp(secondsToOpen); }
    void ItemsHandler_OnCardStoppedHovering();
};

}  // namespace ruvo
