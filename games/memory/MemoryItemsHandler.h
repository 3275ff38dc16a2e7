// MemoryItemsHandler: the Memory dealer and pair judge. At a match start it lays a grid of
// face-down cards over the container, two cards per face at random places; it judges every two
// cards turned face up and says what came of it. It also passes on the cards' hover events.
//
// The deal, with W × H the container's size and R × C the layout of the difficulty:
//   scale  s starts at the template's own x scale; while a grid at s + 0.2 stays within W and H
//          (cw × (s + 0.2) × C < W and ch × (s + 0.2) × R < H, cw × ch the card's CardSize),
//          s grows by 0.1; cards are never shrunk below the template's scale
//   place  card (r, c), row 0 at the top, column 0 at the left: world x = -W/2 + (c + 0.5) W/C
//          (the container's x is not added), y = y0 + H/2 - (r + 0.5) H/R with y0 the
//          container's local y, z = 0; a child of the container, in grid order
//   faces  a Fisher–Yates shuffle of a copy of the pool (the engine's random numbers), its first
//          R × C / 2 faces each on two cards picked at random among those not yet given one
// The card's size is read from a measuring copy of the template (MeasureTemplate), built under
// an inactive holder so it never wakes, is never drawn and never touched; it is destroyed once
// read.
#pragma once

#include <memory>
#include <vector>

#include "entry/GameContext.h"
#include "games/memory/MemoryCardInfo.h"
#include "games/memory/MemoryCardsLayout.h"
#include "games/memory/MemoryTypes.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;
class MemoryCard;

class MemoryItemsHandler : public Component {
public:
    /// The diagnostic line written for each pair found.
    static constexpr const char* kMatchLogLine = "ITS A MATCH!";
    /// The card scale grows in these steps while a grid this much larger still fits.
    static constexpr float kScaleStep = 0.1f;
    static constexpr float kScaleMargin = 0.2f;

    /// Set with the scene: the card (a MemoryCard on its root, see MemoryCard.h).
    Template cardTemplate;
    /// Set with the scene: the face pool, at least the largest layout's pairs.
    std::vector<MemoryCardInfo> allCards;

    /// A pair was found.
    Event<> OnPlayerCollected;
    /// Two different faces were turned up.
    Event<> OnPlayerNotMatchedCards;
    /// The last pair of the deal was found (right after its OnPlayerCollected).
    Event<> OnMemoryCardsFinished;
    /// Relayed from the dealt cards.
    Event<float> OnCardStartedHovering;
    Event<> OnCardStoppedHovering;

    /// Deals a new grid over the context's arena (the items container) for its match's
    /// difficulty, destroying the previous one (as ClearCards, its report raised once the new
    /// grid is dealt). Throws, before anything changes, std::invalid_argument for a container
    /// whose size is not finite, and std::logic_error when the face pool holds fewer faces than
    /// the grid needs or the template has no MemoryCard on its root.
    void MatchStarted(const GameContext<MemoryTypes>& context);
    /// At the match end: destroys every dealt card that still exists and empties memoryCards and
    /// the open cards, so nothing waits to be judged and no pair is left to find; raises
    /// OnCardStoppedHovering when the cursor was resting on one of them.
    void ClearCards();

    /// The pool of the running match (a copy of allCards taken at MatchStarted).
    const std::vector<MemoryCardInfo>& matchCards() const { return matchCards_; }
    /// The container of the running deal; nullptr before the first.
    Arena* ItemsContainer() const { return itemsContainer_.Get(); }
    /// The dealt cards in grid order, row by row from the top left.
    const std::vector<Ref<MemoryCard>>& memoryCards() const { return memoryCards_; }
    /// The face-up cards waiting to be judged; nullptr when empty.
    MemoryCard* openCardA() const;
    MemoryCard* openCardB() const;
    /// Pairs of the deal not yet found.
    int cardMatchesRemaining() const { return cardMatchesRemaining_; }
    /// The last deal's grid and fitted card scale (x and y).
    const MemoryCardsLayout& layout() const { return layout_; }
    float cardScale() const { return cardScale_; }

private:
    struct Measured {
        Vec2 cardSize;
        Vec3 scale;
    };
    // ClearCards without the report; returns whether the cursor was resting on a card.
    bool DestroyCards();
    Measured MeasureCard();
    float FitScale(const MemoryCardsLayout& layout, Vec2 cardSize, float templateScale, Vec2 containerSize) const;
    std::vector<MemoryCardInfo> ShuffledFaces() const;
    void DealGrid(Arena& container, Vec3 scale);
    void AssignFaces(const std::vector<MemoryCardInfo>& faces);
    void CardFlipped(MemoryCard& card);
    void Judge(MemoryCard& a, MemoryCard& b);
    void CardStartedHovering(float secondsToOpen);
    void CardStoppedHovering();

    std::vector<MemoryCardInfo> matchCards_;
    Ref<Arena> itemsContainer_;
    std::vector<Ref<MemoryCard>> memoryCards_;
    Ref<MemoryCard> openCardA_;
    Ref<MemoryCard> openCardB_;
    int cardMatchesRemaining_ = 0;
    MemoryCardsLayout layout_;
    float cardScale_ = 1.0f;
};

}  // namespace ruvo
