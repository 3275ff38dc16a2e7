// MemoryCard: one card of the Memory grid. The cursor resting on a face-down card for
// hoverSecondsToOpen turns it face up; the dealer judges two face-up cards, and the card then
// plays out the verdict: a pair shines and vanishes, a wrong pair shakes and turns back.
//
// Every frame (Update), while hover time counts and the cursor is on the card: hoverDuration
// grows by the game step, and a face-down card whose hoverDuration exceeds hoverSecondsToOpen
// turns face up. The card's trigger box sits on the card's own object, so the 2D physics tells
// this component when an object tagged "Player" enters or leaves it. The back is drawn above the
// face: hiding the back shows the face. The delayed steps of a verdict are routines of the
// card, so they end with it.
#pragma once

#include <string_view>

#include "games/memory/MemoryCardInfo.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;

class MemoryCard : public Component {
public:
    /// Seconds the cursor must rest on a face-down card to turn it up.
    static constexpr float kHoverSecondsToOpen = 1.7f;
    /// Seconds from a pair's verdict to its "vanish".
    static constexpr float kVanishDelaySeconds = 1.5f;
    /// Seconds from a wrong pair's verdict to the card lying face down again.
    static constexpr float kTurnBackDelaySeconds = 1.0f;
    /// The animator triggers of the two verdicts.
    static constexpr const char* kShakeTrigger = "shake";
    static constexpr const char* kVanishTrigger = "vanish";

    /// Set with the scene: the card's animator (triggers "shake" and "vanish").
    Ref<Animator> animator;
    /// Set with the scene: the back, drawn above the face, and its two pictures.
    Ref<SpriteRenderer> backRenderer;
    const Art* backSprite = nullptr;
    const Art* backHoveredSprite = nullptr;
    /// Set with the scene: the face background (tinted with the face's bgColor) and the face
    /// picture (given the face's icon).
    Ref<SpriteRenderer> faceBackground;
    Ref<SpriteRenderer> faceIcon;
    /// Set with the scene: played when the card is part of a pair.
    Ref<ParticleSystem> shineFx;
    /// Set with the scene: the card's trigger, on the card's own object, the card's size.
    Ref<BoxCollider2D> triggerBox;

    /// The card turned face up or face down (raised for both), with the card.
    Event<MemoryCard&> OnCardFlipped;
    /// A "Player" object entered the card (also a face-up one), with hoverSecondsToOpen.
    Event<float> OnCardStartedHovering;
    /// A "Player" object left the card (also because the card's trigger was disabled).
    Event<> OnCardStoppedHovering;

    /// Puts `info` on the card: icon, face background colour and face picture; hover time
    /// counts from now on, with 1.7 s to open.
    void InitCard(const MemoryCardInfo& info);
    /// Part of a pair: the trigger is disabled (the cursor gets an exit), hover time stops
    /// counting, the shine plays, and 1.5 s later the animator's "vanish" fires.
    void CardMatched();
    /// Part of a wrong pair: hover time stops counting and "shake" fires; 1 s later the card
    /// turns face down, hoverDuration restarts from 0 and hover time counts again.
    void CardNotMatched();
    /// Face up (`visible`: the back hidden) or face down (the back shown); raises OnCardFlipped.
    void ToggleCardFlip(bool visible);
    /// Whether hover time counts (the game flow leaves it to InitCard and the verdicts).
    void ToggleCardHoverLife(bool isAlive);

    /// Face up.
    bool IsFlipped() const { return isFlipped_; }
    /// The name of the face's picture; two cards with equal names are a pair. Empty before InitCard.
    std::string_view CardName() const { return face_.Name(); }
    /// The back picture's size at scale 1, both sides positive; (0, 0) without a back.
    Vec2 CardSize() const;
    const Art* icon() const { return face_.icon; }
    /// A "Player" object is on the card.
    bool isHovered() const { return isHovered_; }
    /// Seconds of counted hover time since the cursor entered (or the card turned back).
    float hoverDuration() const { return hoverDuration_; }
    /// Hover time counts: from InitCard on, except while a verdict plays out.
    bool hoveringStarted() const { return hoveringStarted_; }
    float hoverSecondsToOpen() const { return hoverSecondsToOpen_; }

    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

protected:
    void Update() override;

private:
    void ShowBack(const Art* picture);
    Routine VanishAfter(float seconds);
    Routine TurnBackAfter(float seconds);

    MemoryCardInfo face_;
    bool isFlipped_ = false;
    bool isHovered_ = false;
    bool hoveringStarted_ = false;
    float hoverDuration_ = 0.0f;
    float hoverSecondsToOpen_ = kHoverSecondsToOpen;
};

}  // namespace ruvo
