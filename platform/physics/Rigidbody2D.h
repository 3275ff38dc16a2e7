// Rigidbody2D: makes its object's colliders one body that is either simulated (the physics step
// moves it and writes its place back into the transform: a ball in play) or transform-driven
// (the game moves the transform and the body follows: a paddle, an item, a ball resting on the
// board). It can switch at any time; colliders on child objects are bodies of their own. A second
// Rigidbody2D on one object is ignored until the first is disabled.
//
// Which pairs report (an object with colliders and no enabled Rigidbody2D is transform-driven):
//
//                            a trigger involved            both solid
//   simulated – simulated    trigger enter, stay, exit     collision enter; they push each other
//   simulated – transform    trigger enter, stay, exit     collision enter; the transform-driven
//                                                          side is an immovable wall to the other
//   transform – transform    trigger enter, stay, exit     nothing: they pass through each other
//
// Velocities, forces and impulses beyond 1e9 (non-finite ones included) are refused with a log
// line; a body that forces summed past the float range anyway is put back at rest where the game
// last had it.
//
// Shapes count as touching from a gap of about 0.01 units (Box2D's skin on boxes and polygons).
// A body moves at most 2 units per fixed step (100 units/s); a transform moved further in one
// step jumps over thin triggers without reporting them.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

enum class BodyMode {
    /// Moved by the physics step: gravity, velocity, forces, contacts.
    Simulated,
    /// Follows its transform; velocities, forces and impulses have no effect on it.
    TransformDriven,
};

class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(BodyMode mode = BodyMode::Simulated) : mode_(mode) {}
    ~Rigidbody2D() override;

    BodyMode Mode() const { return mode_; }
    /// Switching to Simulated starts from the transform's place with the kept velocity;
    /// switching to TransformDriven keeps the velocity for a later switch back.
    void SetMode(BodyMode mode);
    bool IsSimulated() const { return mode_ == BodyMode::Simulated; }

    /// Linear velocity in units/s.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Angular velocity in degrees/s, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// A force (mass × units/s²) acting through the next fixed step. Only while simulated.
    void AddForce(Vec2 force);
    /// A change of momentum (mass × units/s) applied at once. Only while simulated.
    void AddImpulse(Vec2 impulse);

    /// Multiplier of the world's gravity, at most 1e6 either way; 1 by default, 0 floats.
    float GravityScale() const { return gravityScale_; }
    bool SetGravityScale(float scale);
    /// Mass of the whole body, from 1e-6 to 1e9; 1 by default. The turning inertia follows the shapes.
    float Mass() const { return mass_; }
    bool SetMass(float mass);
    /// Velocity lost per second (a drag factor ≥ 0); 0 by default.
    float LinearDamping() const { return linearDamping_; }
    bool SetLinearDamping(float damping);
    /// The body does not turn (its transform's rotation is never written).
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// Material of the colliders that have none of their own.
    const std::optional<PhysicsMaterial2D>& Material() const { return material_; }
    bool SetMaterial(PhysicsMaterial2D material);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::World;
    void Refuse(const char* what) const;
    void SettingsChanged();

    BodyMode mode_;
    Vec2 velocity_{0.0f};          // kept while the body is not simulated in the world
    float angularVelocity_ = 0.0f; // degrees/s, likewise
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    float linearDamping_ = 0.0f;
    bool freezeRotation_ = false;
    std::optional<PhysicsMaterial2D> material_;
    physics_detail::World* world_ = nullptr;  // set while it shapes a body in the world
};

}  // namespace ruvo
