// 2D colliders: the shapes an object has in the physics world. A collider joins the Rigidbody2D
// on its own object; an object with colliders and no (enabled) Rigidbody2D gets a body of its
// own that follows its transform — it reports triggers and stops simulated bodies, but two
// transform-driven objects never collide as solids (see Rigidbody2D.h for the full matrix).
//
// Every size is in the object's local units and follows its world scale (LossyScale x and y;
// radii take the larger of the two); a change of world scale rebuilds the shapes at the next
// sync. A collider scaled below 0.005 units in some direction, or reaching beyond 1e6 units (a
// non-finite scale included), has no shape. Parameter changes
// take effect at the next sync (the next fixed step, or the next query). Constructor arguments
// must be valid (asserted); the setters refuse bad values with a log line.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Physics.h"

namespace ruvo {

namespace physics_detail {
struct ShapeList;
}

/// Surface properties of a collider. Friction mixes as the geometric mean of the two sides,
/// bounciness as the larger one.
struct PhysicsMaterial2D {
    /// Coulomb friction, ≥ 0; 0.4 by default.
    float friction = 0.4f;
    /// Restitution in [0, 1]: 1 bounces back at full speed, even slowly (no threshold).
    float bounciness = 0.0f;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// Centre of the shape in the object's local frame.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// A trigger reports enter, stay and exit and pushes nothing.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    std::uint16_t Category() const { return category_; }
    void SetCategory(std::uint16_t category);
    std::uint16_t Mask() const { return mask_; }
    void SetMask(std::uint16_t mask);
    /// The collider's own material; without one it takes its Rigidbody2D's, else the default.
    const std::optional<PhysicsMaterial2D>& Material() const { return material_; }
    /// Refuses a negative or non-finite friction and a bounciness outside [0, 1] (returns false, logged).
    bool SetMaterial(PhysicsMaterial2D material);

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// Asks for the shapes to be rebuilt at the next sync.
    void ShapeChanged();
    /// Refuses (logs, returns false) a size that is negative or not finite.
    bool CheckSize(float value, const char* what) const;
    /// Logs a refused value as a warning against this collider's object.
    void Refuse(const char* what) const;

private:
    friend class physics_detail::World;
    // Appends the shapes, in the body's frame, for the object's world scale.
    virtual void Describe(physics_detail::ShapeList& out, Vec2 scale) const = 0;

    Vec2 offset_{0.0f};
    bool trigger_ = false;
    std::uint16_t category_ = kDefaultCategory;
    std::uint16_t mask_ = kAllCategories;
    std::optional<PhysicsMaterial2D> material_;
    physics_detail::World* world_ = nullptr;  // set while the collider is in the world
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f);
    float Radius() const { return radius_; }
    bool SetRadius(float radius);

private:
    void Describe(physics_detail::ShapeList& out, Vec2 scale) const override;
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1.0f));
    Vec2 Size() const { return size_; }
    bool SetSize(Vec2 size);

private:
    void Describe(physics_detail::ShapeList& out, Vec2 scale) const override;
    Vec2 size_{1.0f};
};

enum class CapsuleDirection2D { Vertical, Horizontal };

/// A box with a half circle at each end along its direction: the points within half the
/// cross size of a core segment. When the length does not exceed the cross size it is a circle.
/// Made of three shapes (box and two circles), reported as one collider.
class CapsuleCollider2D final : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size = Vec2(0.5f, 1.0f),
                               CapsuleDirection2D direction = CapsuleDirection2D::Vertical);
    /// Full width and height, ends included.
    Vec2 Size() const { return size_; }
    bool SetSize(Vec2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

private:
    void Describe(physics_detail::ShapeList& out, Vec2 scale) const override;
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_;
};

/// A line through two or more points, solid on both sides, thickened by `thickness` (a radius
/// around the line, scaled like a circle's).
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> points, float thickness = 0.0f);
    const std::vector<Vec2>& Points() const { return points_; }
    /// Refuses fewer than two points or a non-finite one (returns false, logged).
    bool SetPoints(std::vector<Vec2> points);
    float Thickness() const { return thickness_; }
    bool SetThickness(float thickness);

private:
    void Describe(physics_detail::ShapeList& out, Vec2 scale) const override;
    std::vector<Vec2> points_{Vec2(-0.5f, 0.0f), Vec2(0.5f, 0.0f)};
    float thickness_ = 0.0f;
};

/// A convex polygon: the convex hull of its points, with at most 8 corners.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points);
    const std::vector<Vec2>& Points() const { return points_; }
    /// Refuses points whose hull is not a polygon of 3 to 8 corners with an area (returns false, logged).
    bool SetPoints(std::vector<Vec2> points);

private:
    void Describe(physics_detail::ShapeList& out, Vec2 scale) const override;
    std::vector<Vec2> points_{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)};
};

}  // namespace ruvo
