#include "games/memory/MemoryItemsHandler.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryMatch.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "presentation/scenery/TemplateMeasure.h"

namespace ruvo {
namespace {

// A container thousands of cards wide would otherwise keep the fit growing for as long; a
// scale 100 above the template's is far beyond any screen.
constexpr int kMaxScaleSteps = 1000;

}  // namespace

MemoryCard* MemoryItemsHandler::openCardA() const { return openCardA_.IsAlive() ? openCardA_.Get() : nullptr; }

MemoryCard* MemoryItemsHandler::openCardB() const { return openCardB_.IsAlive() ? openCardB_.Get() : nullptr; }

void MemoryItemsHandler::MatchStarted(const GameContext<MemoryTypes>& context) {
    Arena& itemsContainer = context.Area();
    if (!math::IsFinite(itemsContainer.size)) throw std::invalid_argument("the Memory container has no finite size");
    const MemoryCardsLayout layout = GetLayoutByDifficulty(context.Config().difficulty);
    const auto pairs = static_cast<std::size_t>(layout.pairs());
    if (allCards.size() < pairs)
        throw std::logic_error(fmt::format("the Memory face pool holds {} faces, a {} x {} grid needs {}",
                                           allCards.size(), layout.rows, layout.columns, pairs));
    const Measured measured = MeasureCard();  // throws for a template without a card, before any change

    itemsContainer_ = itemsContainer;
    matchCards_ = allCards;
    const bool leftCard = DestroyCards();
    layout_ = layout;
    cardScale_ = FitScale(layout, measured.cardSize, measured.scale.x, itemsContainer.size);
    std::vector<MemoryCardInfo> faces = ShuffledFaces();
    faces.resize(pairs);
    cardMatchesRemaining_ = layout.pairs();
    DealGrid(itemsContainer, {cardScale_, cardScale_, measured.scale.z});
    AssignFaces(faces);
    // Told once the new grid is whole, so a handler of it finds a consistent deal.
    if (leftCard) OnCardStoppedHovering.Raise();
}

void MemoryItemsHandler::ClearCards() {
    const bool leftCard = DestroyCards();
    cardMatchesRemaining_ = 0;
    if (leftCard) OnCardStoppedHovering.Raise();
}

bool MemoryItemsHandler::DestroyCards() {
    // A destroyed card hears no exit of the cursor resting on it, so the dealer tells of it
    // instead; otherwise the gauge would go on filling for a card that is gone.
    bool underCursor = false;
    for (const Ref<MemoryCard>& card : memoryCards_)
        if (card.IsAlive()) {
            underCursor = underCursor || card->isHovered();
            engine().Destroy(card->gameObject());
        }
    memoryCards_ = {};
    openCardA_.Reset();
    openCardB_.Reset();
    return underCursor;
}

MemoryItemsHandler::Measured MemoryItemsHandler::MeasureCard() {
    // The measuring copy never wakes, so its size and scale are set by the template's build alone.
    Measured measured{Vec2(0.0f), Vec3(1.0f)};
    MeasureTemplate(engine(), cardTemplate, transform(), [&](const GameObject& root) {
        const MemoryCard* card = root.GetComponent<MemoryCard>();
        if (!card) throw std::logic_error("the Memory card template has no MemoryCard on its root");
        measured = {card->CardSize(), root.transform().LocalScale()};
    });
    return measured;
}

float MemoryItemsHandler::FitScale(const MemoryCardsLayout& layout, Vec2 cardSize, float templateScale,
                                   Vec2 containerSize) const {
    // A card of no size fits anywhere at any scale: it keeps the template's.
    if (!(cardSize.x > 0.0f && cardSize.y > 0.0f)) return templateScale;
    const auto columns = static_cast<float>(layout.columns);
    const auto rows = static_cast<float>(layout.rows);
    float scale = templateScale;
    // NaN and infinite sizes or scales fail the comparison and stop the fit at once.
    for (int step = 0; step < kMaxScaleSteps; ++step) {
        const float larger = scale + kScaleMargin;
        if (!(cardSize.x * larger * columns < containerSize.x && cardSize.y * larger * rows < containerSize.y))
            return scale;
        scale += kScaleStep;
    }
    engine().log().Warning("the Memory cards stopped growing at scale {}: the container is far larger than the grid",
                           scale);
    return scale;
}

std::vector<MemoryCardInfo> MemoryItemsHandler::ShuffledFaces() const {
    std::vector<MemoryCardInfo> faces = matchCards_;
    Random& random = engine().random();
    for (std::size_t n = faces.size(); n >= 2; --n) std::swap(faces[n - 1], faces[random.Index(n)]);
    return faces;
}

void MemoryItemsHandler::DealGrid(Arena& container, Vec3 scale) {
    const float width = container.Width();
    const float height = container.Height();
    const auto columns = static_cast<float>(layout_.columns);
    const auto rows = static_cast<float>(layout_.rows);
    const float y0 = container.transform().LocalPosition().y;
    for (int r = 0; r < layout_.rows; ++r) {
        for (int c = 0; c < layout_.columns; ++c) {
            const float x = -width / 2.0f + (static_cast<float>(c) + 0.5f) * width / columns;
            const float y = y0 + height / 2.0f - (static_cast<float>(r) + 0.5f) * height / rows;
            GameObject& object = engine().Instantiate(cardTemplate, &container.transform());
            Transform& t = object.transform();
            t.SetPosition({x, y, 0.0f});
            t.SetRotation(math::Identity());
            t.SetLocalScale(scale);
            memoryCards_.emplace_back(object.GetComponent<MemoryCard>());
        }
    }
}

void MemoryItemsHandler::AssignFaces(const std::vector<MemoryCardInfo>& faces) {
    std::vector<MemoryCard*> unassigned;
    for (const Ref<MemoryCard>& card : memoryCards_)
        if (MemoryCard* c = card.Get()) unassigned.push_back(c);
    Random& random = engine().random();
    for (const MemoryCardInfo& face : faces) {
        for (int copy = 0; copy < 2 && !unassigned.empty(); ++copy) {
            const auto pick = static_cast<std::ptrdiff_t>(random.Index(unassigned.size()));
            MemoryCard& card = *unassigned[static_cast<std::size_t>(pick)];
            unassigned.erase(unassigned.begin() + pick);
            card.InitCard(face);
            card.OnCardFlipped.Subscribe(this, &MemoryItemsHandler::CardFlipped);
            card.OnCardStartedHovering.Subscribe(this, &MemoryItemsHandler::CardStartedHovering);
            card.OnCardStoppedHovering.Subscribe(this, &MemoryItemsHandler::CardStoppedHovering);
        }
    }
}

void MemoryItemsHandler::CardFlipped(MemoryCard& card) {
    if (!card.IsFlipped()) return;
    if (openCardA() == &card || openCardB() == &card) return;
    if (!openCardA())
        openCardA_ = card;
    else if (!openCardB())
        openCardB_ = card;
    MemoryCard* a = openCardA();
    MemoryCard* b = openCardB();
    if (a && b) Judge(*a, *b);
}

void MemoryItemsHandler::Judge(MemoryCard& a, MemoryCard& b) {
    // Emptied first, so other cards can be opened while these two play out their verdict, and
    // a handler of the events below finds nothing waiting.
    openCardA_.Reset();
    openCardB_.Reset();
    if (a.CardName() == b.CardName()) {
        engine().log().Info(kMatchLogLine);
        a.CardMatched();
        b.CardMatched();
        // Decided before the report: a handler of it may end the deal, deal again or open
        // further pairs, and none of that makes this pair the last one or not.
        const bool last = cardMatchesRemaining_ == 1;
        if (cardMatchesRemaining_ > 0) --cardMatchesRemaining_;
        OnPlayerCollected.Raise();
        if (last) OnMemoryCardsFinished.Raise();
    } else {
        a.CardNotMatched();
        b.CardNotMatched();
        OnPlayerNotMatchedCards.Raise();
    }
}

void MemoryItemsHandler::CardStartedHovering(float secondsToOpen) { OnCardStartedHovering.Raise(secondsToOpen); }

void MemoryItemsHandler::CardStoppedHovering() { OnCardStoppedHovering.Raise(); }

}  // namespace ruvo
