/*
 * Works out world position, rotation and scale from local values by recursing up the parent chain,
 * keeping each result until its stale bit is set. Setters taking world values convert them into
 * the parent's space and store only local ones. A change marks this transform and its descendants
 * stale, and the next read recomputes just what it needs. Reparenting samples the world values
 * first, relinks, then solves for new local values.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"

namespace ruvo {

void Transform::Changed() {
    ++changes_;
    ForgetWorld();
}

void Transform::ForgetWorld() {
    // A world value worked out below also refreshes its counterpart here, so if all are stale
    // here, none below can be current and the walk may stop.
    if (stale_ == kAllStale) return;
    stale_ = kAllStale;
    for (Transform* child : children_) child->ForgetWorld();
}

const glm::mat4& Transform::WorldMatrix() const {
    if (stale_ & kMatrixStale) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                                glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        toWorld_ = parent_ ? parent_->WorldMatrix() * local : local;
        stale_ &= ~kMatrixStale;
    }
    return toWorld_;
}

const glm::mat4* Transform::InverseWorldMatrix() const {
    if (stale_ & kInverseStale) {
        const glm::mat4& toWorld = WorldMatrix();
        // The limit is the smallest normal float, about 1.18e-38: a uniform scale of 0.001
        // (determinant 1e-9) still inverts, a zero scale on any axis does not.
        invertible_ = std::fabs(glm::determinant(toWorld)) >= std::numeric_limits<float>::min();
        if (invertible_) fromWorld_ = glm::inverse(toWorld);
        stale_ &= ~kInverseStale;
    }
    return invertible_ ? &fromWorld_ : nullptr;
}

glm::mat4 Transform::LocalToWorld() const { return WorldMatrix(); }

Vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    Changed();
}

Quat Transform::Rotation() const {
    if (stale_ & kRotationStale) {
        rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
        stale_ &= ~kRotationStale;
    }
    return rotation_;
}

void Transform::SetRotation(Quat rotation) {
    localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
    Changed();
}

Vec3 Transform::LossyScale() const {
    if (stale_ & kScaleStale) {
        // Multiplied axis by axis without regard to rotation, so under an unevenly scaled parent a
        // rotated child's result can differ from the stretch in its matrix.
        lossyScale_ = parent_ ? parent_->LossyScale() * localScale_ : localScale_;
        stale_ &= ~kScaleStale;
    }
    return lossyScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    if (const glm::mat4* fromWorld = InverseWorldMatrix()) {
        const Vec3 local(*fromWorld * glm::vec4(world, 1.0f));
        if (math::IsFinite(local)) return local;
    }
    // A (nearly) zero scale flattens the space: keep the axes that still have a size, and give 0
    // on the others instead of NaN or infinity.
    const Vec3 scale = LossyScale();
    const Vec3 unrotated = math::Rotate(glm::inverse(Rotation()), world - Position());
    Vec3 local;
    for (int axis = 0; axis < 3; ++axis) {
        // With scale (2, 0, 1), an unrotated offset of (6, 5, 4) gives (3, 0, 4).
        const float value = unrotated[axis] / scale[axis];
        local[axis] = std::isfinite(value) ? value : 0.0f;
    }
    return local;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // itself as parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_)
        if (child->owner_.Name() == name) return child;
    return nullptr;
}

bool Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return true;
    if (!owner_.IsAlive()) return false;  // a doomed object is freed with the tree it is in
    if (parent && (parent->IsChildOf(*this) || !parent->gameObject().IsAlive())) return false;
    // Read before Detach, while the old parent still contributes to them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Needed even after Detach: a former root skips the change there and could keep world values
    // that ignore its new parent.
    Changed();
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
        // World scale 6 under parent scale 3 becomes local 2; a zero parent axis takes the world
        // scale unchanged, avoiding a division by zero.
        localScale_ = {parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                       parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                       parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z};
        ForgetWorld();
    }
    owner_.HierarchyChanged();
    return true;
}

void Transform::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    Changed();
}

}  // namespace ruvo
