#include "games/memory/MemoryAutopilot.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "autopilot/PlatformForcesCall.h"
#include "autopilot/SceneReading.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryItemsHandler.h"
#include "games/memory/MemoryPlayerController.h"
#include "host/records/Constants.h"
#include "input/Arena.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

namespace {

// The nearest of `cards` to `cursor` that `wanted` admits; ties go to the earlier card.
template <class Wanted>
std::optional<int> Nearest(std::span<const MemoryCardView> cards, Vec2 cursor, Wanted wanted) {
    std::optional<int> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const MemoryCardView& card : cards) {
        if (!wanted(card)) continue;
        const float distance = math::IsFinite(card.at) && math::IsFinite(cursor) ? glm::length(card.at - cursor)
                                                                                 : std::numeric_limits<float>::max();
        if (!best || distance < bestDistance) {
            best = card.id;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

std::optional<int> MemoryPlan::Next(std::span<const MemoryCardView> cards, Vec2 cursor) {
    const auto find = [&](std::optional<int> id) {
        return std::ranges::find_if(cards, [&](const MemoryCardView& c) { return id && c.id == *id; });
    };
    if (const auto it = find(waiting_); it == cards.end() || !it->faceUp) waiting_.reset();
    // What this look shows: faces, and the cards turned up since the last look. The dealer pairs
    // the cards in the order they turn: the first waits, the second is judged with it (a matched
    // one leaves play at once).
    faceUpNow_.clear();
    for (const MemoryCardView& card : cards) {
        if (!card.faceUp) continue;
        faceUpNow_.push_back(card.id);
        if (!card.face.empty()) seen_[card.id] = card.face;
        if (std::ranges::find(faceUp_, card.id) != faceUp_.end()) continue;
        if (waiting_) waiting_.reset();
        else if (card.inPlay) waiting_ = card.id;
    }
    std::swap(faceUp_, faceUpNow_);
    // Faces of cards no longer dealt (paired away, or of a match that ended) are forgotten.
    std::erase_if(seen_, [&](const auto& entry) {
        return std::ranges::none_of(cards, [&](const MemoryCardView& c) { return c.id == entry.first; });
    });
    const auto waitingCard = find(waiting_);

    // A card that can still be opened: in play, not the waiting one, face down — or face up and
    // seen, shaking back after a wrong pair, so a cursor resting on it opens it once it is down.
    const auto openable = [&](const MemoryCardView& card) {
        return card.inPlay && card.id != waiting_ && (!card.faceUp || seen_.contains(card.id));
    };
    const auto unseen = [&](const MemoryCardView& card) { return openable(card) && !seen_.contains(card.id); };
    const auto faceOf = [&](const MemoryCardView& card) -> const std::string* {
        const auto it = seen_.find(card.id);
        return it != seen_.end() ? &it->second : nullptr;
    };

    if (waiting_) {
        const std::string* face = faceOf(*waitingCard);
        if (face)
            if (auto partner = Nearest(cards, cursor, [&](const MemoryCardView& c) {
                    const std::string* f = faceOf(c);
                    return openable(c) && f && *f == *face;
                }))
                return partner;
        if (auto card = Nearest(cards, cursor, unseen)) return card;
        return Nearest(cards, cursor, openable);
    }
    // Both cards of a face seen: open the face-down one nearest (its partner follows).
    std::map<std::string, int> openableOfFace;
    for (const MemoryCardView& card : cards)
        if (const std::string* face = faceOf(card); face && openable(card)) ++openableOfFace[*face];
    const auto knownPair = [&](const MemoryCardView& card) {
        const std::string* face = faceOf(card);
        return openable(card) && !card.faceUp && face && openableOfFace[*face] >= 2;
    };
    if (auto card = Nearest(cards, cursor, knownPair)) return card;
    if (auto card = Nearest(cards, cursor, unseen)) return card;
    return Nearest(cards, cursor, [&](const MemoryCardView& c) { return openable(c) && !c.faceUp; });
}

namespace {

const std::vector<Ref<MemoryCard>> kNoCards;

class MemoryAutopilot final : public Autopilot {
public:
    std::string_view UpcomingMethod(const Engine&) override { return kSetPlatformForces; }

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const MemoryPlayerController* cursor = cursor_.Get(engine);
        const Arena* arena = cursor != nullptr ? cursor->AreaOfMovement() : nullptr;
        if (cursor == nullptr || !cursor->acceptInputs || arena == nullptr) return std::nullopt;

        // Cards and cursor in the frame the cursor moves in; a face is read only off a face-up card.
        const ParentFrame frame(cursor->transform().Parent());
        std::vector<MemoryCardView>& cards = cards_;
        cards.clear();
        const MemoryItemsHandler* dealer = dealer_.Get(engine);
        for (const Ref<MemoryCard>& dealt : dealer != nullptr ? dealer->memoryCards() : kNoCards) {
            const MemoryCard* card = dealt.Get();
            if (card == nullptr || !Findable(*card)) continue;
            const BoxCollider2D* trigger = card->triggerBox.Get();
            cards.push_back({card->InstanceId(), Vec2(frame.PositionOf(card->transform())),
                             card->IsFlipped(), trigger != nullptr && trigger->IsActiveAndEnabled(),
                             card->IsFlipped() ? std::string(card->CardName()) : std::string()});
        }
        const std::optional<int> target = plan_.Next(cards, Vec2(frame.PositionOf(cursor->transform())));
        if (!target) return std::nullopt;
        const auto card = std::ranges::find_if(cards, [&](const MemoryCardView& c) { return c.id == *target; });
        const MemoryGameConfig* config = cursor->config();
        const float range =
            PlatformSensorType::GetRangeOfInterestSizePerSensor(config ? config->platformSensorType : OptionalText());
        return AutopilotCall{std::string(kSetPlatformForces),
                             PlatformForcesText(CursorForces(card->at, arena->size, range))};
    }

private:
    Kept<MemoryPlayerController> cursor_;
    Kept<MemoryItemsHandler> dealer_;
    MemoryPlan plan_;
    std::vector<MemoryCardView> cards_;  // this look's, kept so that a look allocates nothing
};

}  // namespace

std::unique_ptr<Autopilot> MakeMemoryAutopilot() { return std::make_unique<MemoryAutopilot>(); }

}  // namespace ruvo
