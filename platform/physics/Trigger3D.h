// 3D trigger volumes: boxes and spheres that report enter, stay and exit to each other, for
// contacts along the depth axis that the 2D world cannot see. They are the platform's own small
// code, stepped with the 2D physics and reported through the same callbacks and rules: counted
// per object pair, exits at the next dispatch point, nothing doomed reported again. Volumes meet
// only other volumes, never 2D colliders.
//
// Boxes are axis-aligned in the world: the object's rotation turns the offset, not the box.
// Sizes follow the world scale (a sphere's radius takes the largest axis). Touching counts.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Physics.h"

namespace ruvo {

class Trigger3D : public Component {
public:
    ~Trigger3D() override;

    /// Centre of the volume in the object's local frame.
    Vec3 Offset() const { return offset_; }
    void SetOffset(Vec3 offset) { offset_ = offset; }
    std::uint16_t Category() const { return category_; }
    void SetCategory(std::uint16_t category) { category_ = category; }
    std::uint16_t Mask() const { return mask_; }
    void SetMask(std::uint16_t mask) { mask_ = mask; }

protected:
    Trigger3D() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::World;
    friend class physics_detail::Volumes;
    Vec3 offset_{0.0f};
    std::uint16_t category_ = kDefaultCategory;
    std::uint16_t mask_ = kAllCategories;
    physics_detail::World* world_ = nullptr;
};

class BoxTrigger3D final : public Trigger3D {
public:
    explicit BoxTrigger3D(Vec3 size = Vec3(1.0f));
    /// Full size along world x, y and z, in local units.
    Vec3 Size() const { return size_; }
    /// Refuses a negative or non-finite size (returns false, logged).
    bool SetSize(Vec3 size);

private:
    Vec3 size_;
};

class SphereTrigger3D final : public Trigger3D {
public:
    explicit SphereTrigger3D(float radius = 0.5f);
    float Radius() const { return radius_; }
    /// Refuses a negative or non-finite radius (returns false, logged).
    bool SetRadius(float radius);

private:
    float radius_;
};

}  // namespace ruvo
