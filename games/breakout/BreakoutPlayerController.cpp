#include "games/breakout/BreakoutPlayerController.h"

#include <algorithm>
#include <cmath>

#include "input/AxisMapping.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

// Degrees of roll allowed per unit of sideways way still to go: |dx| × 0.5 × 40.
constexpr float kRollPerUnit = 0.5f * 40.0f;

}  // namespace

void BreakoutPlayerController::Awake() {
    PickPicture(board.Get(), boardSprites);
    circleCollider_ = gameObject().GetComponentInChildren<CircleCollider2D>(true);
    UpdateCircle();
}

float BreakoutPlayerController::Reach() const {
    const Arena* arena = AreaOfMovement();
    if (!arena) return 0.0f;
    return arena->Width() / 2.0f - kBoardEdgeShare * BoardSize().x / 2.0f;
}

float BreakoutPlayerController::GetPlayerNewX(float v) const { return HorizontalTarget(v, Reach()); }

Vec2 BreakoutPlayerController::BoardSize() const {
    const SpriteRenderer* picture = board.Get();
    if (!picture) return {0.0f, 0.0f};
    const Vec3 scale = picture->transform().LossyScale();
    return {std::fabs(picture->size.x * scale.x), std::fabs(picture->size.y * scale.y)};
}

void BreakoutPlayerController::Lean(Vec2 wayToGo, float deltaTime) {
    // He leans into the way still to go; at rest he straightens up.
    if (GameObject* kangaroo = ruvo.Get()) LeanInto(kangaroo->transform(), wayToGo, deltaTime, kRollPerUnit);
}

void BreakoutPlayerController::BrickSmashed() {
    Animator* a = anim.Get();
    if (a && !a->IsInState(kWinState)) a->SetTrigger(kWinTrigger);
}

void BreakoutPlayerController::BallLost() {
    if (Animator* a = anim.Get()) a->SetTrigger(kFailTrigger);
}

void BreakoutPlayerController::BigSerieAchieved() { ShowBubble(cheerFaceBubble, kCheerBubble); }

void BreakoutPlayerController::BigFailureHappened() { ShowBubble(failFaceBubble, kFailBubble); }

void BreakoutPlayerController::ShowBubble(const Ref<GameObject>& bubble, const char* routine) {
    StopRoutine(std::string_view(routine));
    GameObject* shown = bubble.Get();
    if (!shown) return;
    // An inactive board cannot run the hide (refused and logged): then it shows nothing either.
    if (StartRoutine(HideAfter(bubble), routine) == 0) return;
    shown->SetActive(true);
}

Routine BreakoutPlayerController::HideAfter(Ref<GameObject> bubble) {
    co_await Seconds(kBubbleSeconds);
    if (GameObject* shown = bubble.Get()) shown->SetActive(false);
}

void BreakoutPlayerController::OnTriggerEnter(GameObject& other) {
    // Only what the physics moves counts: a side wall the board slides against reaches into the
    // zone too, and would keep the circle on for balls falling past the board.
    const Rigidbody2D* body = other.GetComponent<Rigidbody2D>();
    if (!body || !body->IsSimulated()) return;
    if (std::ranges::find(inZone_, Ref<GameObject>(other)) == inZone_.end()) inZone_.push_back(other);
    UpdateCircle();
}

void BreakoutPlayerController::OnTriggerExit(GameObject& other) {
    std::erase(inZone_, Ref<GameObject>(other));
    UpdateCircle();
}

void BreakoutPlayerController::UpdateCircle() {
    std::erase_if(inZone_, [](const Ref<GameObject>& body) { return !body.IsAlive(); });
    if (CircleCollider2D* circle = circleCollider_.Get()) circle->SetEnabled(!inZone_.empty());
}

void BreakoutPlayerController::OnCollisionEnter(GameObject& /*other*/) { BreakoutBallHitBoard.Raise(); }

}  // namespace ruvo
