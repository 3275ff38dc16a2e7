// Transform: an object's place in the scene — local position, rotation and scale relative to its
// parent, with the world values derived on demand and kept until this transform or one above it
// changes. Every game object has exactly one.
#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace ruvo {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) {
        localPosition_ = position;
        Changed();
    }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation) {
        localRotation_ = rotation;
        Changed();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) {
        localScale_ = scale;
        Changed();
    }
    /// Local rotation as Euler degrees (z, then x, then y), each in [0, 360).
    Vec3 LocalEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(math::Euler(degrees)); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(math::Euler(degrees)); }
    /// World scale, the product of the scales up the parent chain.
    Vec3 LossyScale() const;

    /// Unit axes of the object in world space.
    Vec3 Right() const { return math::Rotate(Rotation(), {1, 0, 0}); }
    Vec3 Up() const { return math::Rotate(Rotation(), {0, 1, 0}); }
    Vec3 Forward() const { return math::Rotate(Rotation(), {0, 0, 1}); }

    /// Local point to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    glm::mat4 LocalToWorld() const;

    Transform* Parent() const { return parent_; }
    /// Moves under `parent` (nullptr: the scene root). With `keepWorld` the world position,
    /// rotation and scale stay as they were; otherwise the local values do. Refuses a parent
    /// that is this transform, one of its descendants, or doomed, and refuses to move a doomed
    /// object (returns false).
    bool SetParent(Transform* parent, bool keepWorld = true);
    std::span<Transform* const> Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Transform& Child(std::size_t index) const { return *children_.at(index); }
    /// The first direct child whose object has this name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    /// Counts the changes of this transform's own values and parent: equal counts along the
    /// same parent chain mean an unchanged world place, which lets a reader skip working it out.
    std::uint64_t Changes() const { return changes_; }

private:
    friend class Engine;
    friend class GameObject;
    void Detach();
    // Counts a change of the local values or parent, and lets go of the world values kept here
    // and below.
    void Changed();
    void ForgetWorld();
    const glm::mat4& WorldMatrix() const;
    // The inverse of WorldMatrix, or nullptr where that matrix is (nearly) singular.
    const glm::mat4* InverseWorldMatrix() const;

    // World values kept since they were last worked out; a set bit means one is out of date.
    // Working one out here works out what it needs above first, so while every value here is
    // out of date, every value below is too, and forgetting stops at such a transform.
    enum : unsigned char {
        kMatrixStale = 1,
        kInverseStale = 2,
        kRotationStale = 4,
        kScaleStale = 8,
        kAllStale = 15,
    };
    mutable unsigned char stale_ = kAllStale;
    mutable bool invertible_ = true;
    mutable glm::mat4 toWorld_{1.0f};
    mutable glm::mat4 fromWorld_{1.0f};
    mutable Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 lossyScale_{1.0f};

    GameObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::uint64_t changes_ = 0;
    std::vector<Transform*> children_;
};

}  // namespace ruvo
