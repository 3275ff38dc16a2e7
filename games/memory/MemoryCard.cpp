#include "games/memory/MemoryCard.h"

#include <cmath>

#include "games/memory/MemoryPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

constexpr const char* kVanishRoutine = "vanish";
constexpr const char* kTurnBackRoutine = "turn back";

}  // namespace

void MemoryCard::InitCard(const MemoryCardInfo& info) {
    face_ = info;
    if (SpriteRenderer* background = faceBackground.Get()) background->color = info.bgColor;
    if (SpriteRenderer* picture = faceIcon.Get()) picture->sprite = info.icon;
    hoveringStarted_ = true;
    hoverSecondsToOpen_ = kHoverSecondsToOpen;
}

void MemoryCard::CardMatched() {
    // Taking the trigger out gives the cursor its exit at the next physics step, so the gauge
    // empties even though the cursor has not moved.
    if (BoxCollider2D* box = triggerBox.Get()) box->SetEnabled(false);
    hoveringStarted_ = false;
    if (ParticleSystem* shine = shineFx.Get()) shine->Play();
    StopRoutine(kVanishRoutine);
    StartRoutine(VanishAfter(kVanishDelaySeconds), kVanishRoutine);
}

void MemoryCard::CardNotMatched() {
    hoveringStarted_ = false;
    if (Animator* a = animator.Get()) a->SetTrigger(kShakeTrigger);
    StopRoutine(kTurnBackRoutine);
    StartRoutine(TurnBackAfter(kTurnBackDelaySeconds), kTurnBackRoutine);
}

void MemoryCard::ToggleCardFlip(bool visible) {
    if (SpriteRenderer* back = backRenderer.Get()) back->SetEnabled(!visible);
    isFlipped_ = visible;
    OnCardFlipped.Raise(*this);
}

void MemoryCard::ToggleCardHoverLife(bool isAlive) { hoveringStarted_ = isAlive; }

Vec2 MemoryCard::CardSize() const {
    const SpriteRenderer* back = backRenderer.Get();
    if (!back) return Vec2(0.0f);
    return {std::fabs(back->size.x), std::fabs(back->size.y)};
}

void MemoryCard::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(MemoryPlayerController::kTag)) return;
    hoverDuration_ = 0.0f;
    isHovered_ = true;
    ShowBack(backHoveredSprite);
    OnCardStartedHovering.Raise(hoverSecondsToOpen_);
}

void MemoryCard::OnTriggerExit(GameObject& other) {
    if (!other.CompareTag(MemoryPlayerController::kTag)) return;
    hoverDuration_ = 0.0f;
    isHovered_ = false;
    ShowBack(backSprite);
    OnCardStoppedHovering.Raise();
}

void MemoryCard::Update() {
    if (!hoveringStarted_ || !isHovered_) return;
    hoverDuration_ += engine().time().DeltaTime();
    if (!isFlipped_ && hoverDuration_ > hoverSecondsToOpen_) ToggleCardFlip(true);
}

void MemoryCard::ShowBack(const Art* picture) {
    // A missing picture would leave the back blank and show the face through it.
    if (!picture) return;
    if (SpriteRenderer* back = backRenderer.Get()) back->sprite = picture;
}

Routine MemoryCard::VanishAfter(float seconds) {
    co_await Seconds(seconds);
    if (Animator* a = animator.Get()) a->SetTrigger(kVanishTrigger);
}

Routine MemoryCard::TurnBackAfter(float seconds) {
    co_await Seconds(seconds);
    ToggleCardFlip(false);
    hoverDuration_ = 0.0f;
    hoveringStarted_ = true;
    // A cursor still resting here counts again from 0: its gauge starts again with it, rather
    // than standing full through the time the card needs to open.
    if (isHovered_) OnCardStartedHovering.Raise(hoverSecondsToOpen_);
}

}  // namespace ruvo
