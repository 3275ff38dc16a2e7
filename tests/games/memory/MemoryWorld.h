// Test support for Memory: the dealer's world built the way the scene builds it (a 20 × 11 arena
// a little below the centre, the card template with its back, face, animator, shine and
// trigger, a face pool of distinct pictures), a cursor, and a listener that writes down what
// the cards and the dealer report.
#pragma once

#include <fmt/format.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/memory/MemoryAudioController.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryCursorFxHandler.h"
#include "games/memory/MemoryItemsHandler.h"
#include "games/memory/MemoryMatch.h"
#include "games/memory/MemoryStatsHandler.h"
#include "games/memory/MemoryPlayerController.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo::testing {

inline const Art kCardBack{"card back", {}};
inline const Art kCardBackHovered{"card back hovered", {}};
/// Nine face pictures, one more than the largest grid needs.
inline const std::array<Art, 9> kFacePictures{{{"sun", {}},
                                               {"moon", {}},
                                               {"leaf", {}},
                                               {"fish", {}},
                                               {"drop", {}},
                                               {"bell", {}},
                                               {"kite", {}},
                                               {"shell", {}},
                                               {"star", {}}}};

inline constexpr Vec2 kCardSize{1.6f, 2.2f};
inline constexpr Vec2 kArenaSize{20.0f, 11.0f};
inline constexpr Vec3 kArenaPlace{0.0f, -0.3f, 0.0f};
/// Where a cursor waits when it is over no card.
inline constexpr Vec3 kAway{0.0f, 40.0f, 0.0f};

/// The first `count` pictures, each with a background colour of its own.
inline std::vector<MemoryCardInfo> FacePool(std::size_t count) {
    std::vector<MemoryCardInfo> pool;
    for (std::size_t i = 0; i < count && i < kFacePictures.size(); ++i) {
        const float shade = static_cast<float>(i) / static_cast<float>(kFacePictures.size());
        pool.push_back({Color{shade, 1.0f - shade, 0.5f, 1.0f}, &kFacePictures[i]});
    }
    return pool;
}

inline std::shared_ptr<const AnimatorController> CardController() {
    using Kind = AnimatorCondition::Kind;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{MemoryCard::kShakeTrigger, AnimatorParameter::Type::Trigger},
                     {MemoryCard::kVanishTrigger, AnimatorParameter::Type::Trigger}};
    c->layers = {{"Base",
                  {{"Idle", 1.0f, true}, {"Shake", 0.5f, false, "Idle"}, {"Vanish", 0.4f, false}},
                  "Idle",
                  {{"", "Shake", {{Kind::Trigger, MemoryCard::kShakeTrigger}}},
                   {"", "Vanish", {{Kind::Trigger, MemoryCard::kVanishTrigger}}}}}};
    return c;
}

/// The card as the scene builds it: the back above the face, every reference set, the trigger
/// the card's size on the card's own object.
inline Template CardTemplate() {
    return {"MemoryCard", [](GameObject& root) {
                Engine& engine = root.engine();
                MemoryCard& card = root.AddComponent<MemoryCard>();
                auto picture = [&](const char* name, Vec2 size, int order) -> SpriteRenderer& {
                    SpriteRenderer& r = engine.CreateObject(name, &root.transform()).AddComponent<SpriteRenderer>();
                    r.size = size;
                    r.sortingOrder = order;
                    return r;
                };
                card.faceBackground = picture("FaceBackground", kCardSize, 1);
                card.faceIcon = picture("Icon", {1.1f, 1.1f}, 2);
                SpriteRenderer& back = picture("Back", kCardSize, 3);
                back.sprite = &kCardBack;
                card.backRenderer = back;
                card.backSprite = &kCardBack;
                card.backHoveredSprite = &kCardBackHovered;
                card.animator = root.AddComponent<Animator>(CardController());
                card.shineFx = engine.CreateObject("Shine", &root.transform()).AddComponent<ParticleSystem>();
                BoxCollider2D& box = root.AddComponent<BoxCollider2D>(kCardSize);
                box.SetTrigger(true);
                card.triggerBox = box;
            }};
}

/// Writes down what the dealer and the cards it is given report.
class MemoryListener : public Component {
public:
    std::vector<std::string> heard;

    void Listen(MemoryItemsHandler& handler) {
        handler.OnPlayerCollected.Subscribe(this, &MemoryListener::Collected);
        handler.OnPlayerNotMatchedCards.Subscribe(this, &MemoryListener::NotMatched);
        handler.OnMemoryCardsFinished.Subscribe(this, &MemoryListener::Finished);
        handler.OnCardStartedHovering.Subscribe(this, &MemoryListener::Started);
        handler.OnCardStoppedHovering.Subscribe(this, &MemoryListener::Stopped);
    }
    void ListenToCard(MemoryCard& card) {
        card.OnCardFlipped.Subscribe(this, &MemoryListener::Flipped);
        card.OnCardStartedHovering.Subscribe(this, &MemoryListener::Started);
        card.OnCardStoppedHovering.Subscribe(this, &MemoryListener::Stopped);
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    void Note(std::string what) { heard.push_back(std::move(what)); }
    void Collected() { Note("Collected"); }
    void NotMatched() { Note("NotMatched"); }
    void Finished() { Note("Finished"); }
    void Started(float seconds) { Note(fmt::format("Started {}", seconds)); }
    void Stopped() { Note("Stopped"); }
    void Flipped(MemoryCard& card) { Note(card.IsFlipped() ? "Flipped up" : "Flipped down"); }
};

/// Passes the dealer's hover events to the cursor's gauge, as the game flow does.
class GaugeRelay : public Component {
public:
    MemoryPlayerController* player = nullptr;

    void Connect(MemoryItemsHandler& handler, MemoryPlayerController& cursor) {
        player = &cursor;
        handler.OnCardStartedHovering.Subscribe(this, &GaugeRelay::Started);
        handler.OnCardStoppedHovering.Subscribe(this, &GaugeRelay::Stopped);
    }

private:
    void Started(float seconds) { player->StartCursorScaleUp(seconds); }
    void Stopped() { player->ResetCursorScale(); }
};

/// The cursor as the scene builds it: under the arena, tagged "Player", a small round trigger,
/// and its gauge whose inner circle grows from 0.2 to 1.
struct Cursor {
    static constexpr float kMinScale = 0.2f;
    static constexpr float kMaxScale = 1.0f;

    MemoryPlayerController* player = nullptr;
    MemoryCursorFxHandler* gauge = nullptr;
    GameObject* innerCircle = nullptr;

    Cursor(Engine& engine, Arena& arena) {
        engine.Instantiate(Template{"Cursor", [&](GameObject& root) {
                               root.SetTag(MemoryPlayerController::kTag);
                               player = &root.AddComponent<MemoryPlayerController>();
                               root.AddComponent<CircleCollider2D>(0.3f).SetTrigger(true);
                               GameObject& gaugeObject = engine.CreateObject("Gauge", &root.transform());
                               gauge = &gaugeObject.AddComponent<MemoryCursorFxHandler>();
                               innerCircle = &engine.CreateObject("InnerCircle", &gaugeObject.transform());
                               gauge->innerCircle = *innerCircle;
                               gauge->minInnerCircleScaleSize = kMinScale;
                               gauge->maxInnerCircleScaleSize = kMaxScale;
                               player->cursorFx = *gauge;
                           }},
                           &arena.transform());
    }
    /// Puts the cursor (and its target) at `world`, so it rests there.
    void MoveTo(Vec3 world) {
        Transform& t = player->transform();
        t.SetPosition(world);
        player->targetX = t.LocalPosition().x;
        player->targetY = t.LocalPosition().y;
    }
    float GaugeScale() const { return innerCircle->transform().LocalScale().x; }
};

/// An engine with the arena, the dealer (its template and pool set as the scene sets them) and
/// a listener to its events.
struct MemoryWorld {
    Engine engine;
    Arena& arena = [this]() -> Arena& {
        GameObject& object = engine.CreateObject("Arena");
        object.transform().SetLocalPosition(kArenaPlace);
        Arena& a = object.AddComponent<Arena>();
        a.size = kArenaSize;
        return a;
    }();
    MemoryItemsHandler& handler = [this]() -> MemoryItemsHandler& {
        MemoryItemsHandler& h = engine.CreateObject("ItemsHandler").AddComponent<MemoryItemsHandler>();
        h.cardTemplate = CardTemplate();
        h.allCards = FacePool(8);
        return h;
    }();
    MemoryListener& listener = [this]() -> MemoryListener& {
        MemoryListener& l = engine.CreateObject("Listener").AddComponent<MemoryListener>();
        l.Listen(handler);
        return l;
    }();

    // The match and the context's other pieces, which the dealer does not read.
    GameObject& matchObject = engine.CreateObject("Match");
    MemoryStatsHandler& stats = matchObject.AddComponent<MemoryStatsHandler>();
    MemoryMatch& match = matchObject.AddComponent<MemoryMatch>();
    MemoryPlayerController& player = matchObject.AddComponent<MemoryPlayerController>();
    UIHelper& ui = matchObject.AddComponent<UIHelper>();
    MemoryAudioController& audio = matchObject.AddComponent<MemoryAudioController>();

    explicit MemoryWorld(EngineOptions options = {}) : engine(options) { match.SetStatsHandler(stats); }

    static std::shared_ptr<const MemoryGameConfig> Config(float difficulty) {
        auto config = std::make_shared<MemoryGameConfig>();
        config->difficulty = difficulty;
        return config;
    }
    /// A match of `difficulty` begins and the dealer deals for it, as the game controller does.
    void Deal(float difficulty) {
        match.StartMatch(Config(difficulty));
        handler.MatchStarted(GameContext<MemoryTypes>(
            {.match = match, .player = player, .arena = arena, .ui = ui, .audio = audio, .items = &arena.gameObject()}));
    }

    void Frames(int count, double step = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine.Frame(step);
    }
    /// The dealt cards in grid order.
    std::vector<MemoryCard*> Cards() const {
        std::vector<MemoryCard*> cards;
        for (const Ref<MemoryCard>& card : handler.memoryCards()) cards.push_back(card.Get());
        return cards;
    }
    /// The dealt cards by picture name.
    std::map<std::string, std::vector<MemoryCard*>> ByName() const {
        std::map<std::string, std::vector<MemoryCard*>> byName;
        for (MemoryCard* card : Cards()) byName[std::string(card->CardName())].push_back(card);
        return byName;
    }
    /// The two cards of one face.
    std::pair<MemoryCard*, MemoryCard*> APair() const {
        const auto byName = ByName();
        return {byName.begin()->second[0], byName.begin()->second[1]};
    }
    /// A dealt card whose face is not `than`'s.
    MemoryCard* OfAnotherFace(const MemoryCard& than) const {
        for (MemoryCard* card : Cards())
            if (card->CardName() != than.CardName()) return card;
        return nullptr;
    }
};

}  // namespace ruvo::testing
