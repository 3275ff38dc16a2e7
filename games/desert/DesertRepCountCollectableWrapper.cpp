/*
 * Turns the player's distance from the bubble's centre into the strength of its glow. Awake starts
 * with none, Initialize picks the glow point for the direction, and the trigger then rewrites the
 * strength while the player stays inside.
 */
#include "games/desert/DesertRepCountCollectableWrapper.h"

#include <cmath>

#include "input/RangeTransformer.h"
#include "platform/GameObject.h"
#include "platform/effects/VisualEffect.h"
#include "platform/physics/Collider2D.h"
#include "presentation/scenery/Bubble.h"
#include "training/repcount/RepCountCollectable.h"

namespace ruvo {

void DesertRepCountCollectableWrapper::Awake() {
    if (VisualEffect* glow = vfx.Get()) glow->SetFloat(kProximity, -1.0f);
}

void DesertRepCountCollectableWrapper::Initialize(bool isMoveDirectionUp) {
    isMoveDirectionUp_ = isMoveDirectionUp;
    if (Bubble* wobble = gameObject().GetComponent<Bubble>()) wobble->Initialize();
}

void DesertRepCountCollectableWrapper::ToggleVisible(bool visible) {
    if (VisualEffect* glow = vfx.Get()) glow->SetEnabled(visible);
}

void DesertRepCountCollectableWrapper::OnTriggerStay(GameObject& other) {
    VisualEffect* glow = vfx.Get();
    const CircleCollider2D* reach = collider.Get();
    const Transform* bubble = transform().Parent();
    if (!glow || !reach || !bubble || other.Tag() != RepCountCollectable::kPlayerTag) return;
    // Local heights are compared directly, which works because the scene puts player and bubble
    // under the same arena.
    const float point = other.transform().LocalPosition().y + (isMoveDirectionUp_ ? kGlowPointUp : kGlowPointDown);
    const float d = std::fabs(point - bubble->LocalPosition().y);
    // With a radius of 6, a distance of 0.5 gives 1, 3.25 gives 0 and 6 gives −1.
    glow->SetFloat(kProximity, RangeTransformer::TransformRange(d, kFullGlowWithin, reach->Radius(), 1.0f, -1.0f));
}

}  // namespace ruvo
