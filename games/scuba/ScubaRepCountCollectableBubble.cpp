/*
 * Dents the bubble's shell by holding one animation at a chosen time. While the player stays in
 * the trigger, OnTriggerStay turns his vertical distance from the parent bubble into that time;
 * leaving resets it. Initialize must set the direction first, since it selects the press point.
 */
#include "games/scuba/ScubaRepCountCollectableBubble.h"

#include <cmath>

#include "input/RangeTransformer.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/Bubble.h"
#include "training/repcount/RepCountCollectable.h"

namespace ruvo {

void ScubaRepCountCollectableBubble::Awake() {
    // At speed 0 the picture moves only when ShowPress sets its time.
    if (Animator* press = anim.Get()) press->SetSpeed(0.0f);
    ShowPress(0.0f);
    spriteRenderer_ = gameObject().GetComponent<SpriteRenderer>();
}

void ScubaRepCountCollectableBubble::Initialize(bool isMoveDirectionUp) {
    isMoveDirectionUp_ = isMoveDirectionUp;
    if (Bubble* wobble = gameObject().GetComponent<Bubble>()) wobble->Initialize();
}

void ScubaRepCountCollectableBubble::ToggleVisible(bool visible) {
    if (SpriteRenderer* picture = spriteRenderer_.Get()) picture->SetEnabled(visible);
}

void ScubaRepCountCollectableBubble::ShowPress(float normalizedTime) {
    if (Animator* press = anim.Get()) press->Play(kPress, 0, normalizedTime);
}

void ScubaRepCountCollectableBubble::OnTriggerStay(GameObject& other) {
    const CircleCollider2D* reach = collider.Get();
    const Transform* bubble = transform().Parent();
    if (!reach || !bubble || other.Tag() != RepCountCollectable::kPlayerTag) return;
    const float point = other.transform().LocalPosition().y + (isMoveDirectionUp_ ? kPressPointUp : kPressPointDown);
    // Both heights are local, so bubble and player need the same parent frame.
    const float d = std::fabs(point - bubble->LocalPosition().y);
    // With a radius of 3, a distance of 1.7 gives (1.7 − 0.4) / 2.6 = 0.5.
    ShowPress(RangeTransformer::TransformRange(d, kRoundWithin, reach->Radius(), 0.0f, 1.0f));
}

void ScubaRepCountCollectableBubble::OnTriggerExit(GameObject& other) {
    if (other.Tag() == RepCountCollectable::kPlayerTag) ShowPress(0.0f);
}

}  // namespace ruvo
