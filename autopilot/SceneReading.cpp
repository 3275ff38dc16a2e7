/*
 * Expresses positions, sizes and round triggers in one parent's frame, passing through world space
 * for transforms that are not its direct children.
 */
#include "autopilot/SceneReading.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"

namespace ruvo {

Vec3 ParentFrame::PositionOf(const Transform& t) const {
    // A direct child is read as it is, so its value is exactly the one its component set.
    if (t.Parent() == parent_) return t.LocalPosition();
    return parent_ != nullptr ? parent_->InverseTransformPoint(t.Position()) : t.Position();
}

Vec2 ParentFrame::ScaleOf(const Transform& t) const {
    if (t.Parent() == parent_) return glm::abs(Vec2(t.LocalScale()));
    // World scales are divided: 6 under a parent of 2 gives 3. Signs are dropped, so a mirrored
    // object keeps a positive size.
    Vec3 scale = glm::abs(t.LossyScale());
    if (parent_ != nullptr) scale /= glm::abs(parent_->LossyScale());
    return {scale.x, scale.y};
}

std::optional<Circle> TriggerCircle(const ParentFrame& frame, const GameObject& object) {
    const CircleCollider2D* trigger = object.GetComponent<CircleCollider2D>();
    if (trigger == nullptr || !trigger->IsActiveAndEnabled()) return std::nullopt;
    const Vec2 scale = frame.ScaleOf(object.transform());
    // The collider's offset is in the object's own units, so it is scaled before being added.
    const Vec2 centre = Vec2(frame.PositionOf(object.transform())) + trigger->Offset() * scale;
    return Circle{centre, trigger->Radius() * std::max(scale.x, scale.y)};
}

}  // namespace ruvo
