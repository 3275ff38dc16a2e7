// Physics: the engine's 2D physics (Box2D behind the platform's own components) and its small 3D
// trigger volumes, as one fixed-step system. No Box2D type appears in this or any other public
// header of platform/physics.
//
// The engine gets its Physics the first time a collider, a Rigidbody2D or a trigger volume is
// enabled, or when code asks for it with Physics::Of(engine). Inside every fixed step, after
// FixedUpdate, it runs:
//   1. sync: transform changes go into the bodies (transform-driven bodies follow their object;
//      a simulated body the game moved is teleported; changed world scales rebuild shapes);
//   2. step: the simulation advances by the fixed step; simulated bodies write their place back
//      into their transforms;
//   3. collect: the shape contacts begun and ended, and the 3D volume overlaps, are counted per
//      object pair (several shapes of one object touching count once);
//   4. stay: every pair touching through a trigger gets a stay report;
//   5. dispatch: OnTriggerEnter/Stay/Exit and OnCollisionEnter go to the live components of both
//      objects, each with the other object. Game code may create, destroy and move anything from
//      these callbacks.
// Destroy, deactivation or disabling takes a collider out of the world at once; the partner gets
// its exit at the next dispatch point: after the next fixed step or, when the collider's object
// was destroyed, at the end of the frame before it is freed. An object that is doomed is never
// reported again. An object placed beyond 1e6 units (or at a non-finite place) is out of the
// world, as if disabled, until it is placed within reach again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Systems.h"

namespace ruvo {

class Collider2D;
class Engine;
class GameObject;
class Physics;

namespace physics_detail {
class World;
class Volumes;
World& WorldOf(Physics& physics);
}

/// Collision category bits. Two shapes meet only when each one's category is in the other's mask.
inline constexpr std::uint16_t kDefaultCategory = 0x0001;
inline constexpr std::uint16_t kAllCategories = 0xFFFF;

class Physics final : public FixedStepSystem {
public:
    /// The engine's physics, added to the engine on first use.
    static Physics& Of(Engine& engine);

    explicit Physics(Engine& engine);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// Acceleration of simulated bodies with gravity scale 1, in units/s²; (0, −9.81) by default.
    Vec2 Gravity() const;
    /// Refuses components beyond 1e6 units/s², non-finite ones included (returns false, logged).
    bool SetGravity(Vec2 gravity);

    /// The enabled colliders (triggers included) whose shapes overlap or touch the box of `size`
    /// centred on `center`, turned by `angleDegrees`, whose category is in `mask` — each once,
    /// in creation order. The test is exact: no skin is added to either side. Transform changes
    /// made since the last step are applied first. A size that is not positive, or a box beyond
    /// 1e6 units (non-finite values included), gives nothing (logged).
    std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0.0f,
                                        std::uint16_t mask = kAllCategories);

    void Step(double seconds) override;
    void ObjectDoomed(GameObject& object) override;
    void BeforeFree() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Trigger3D;
    friend physics_detail::World& physics_detail::WorldOf(Physics& physics);

    std::unique_ptr<physics_detail::World> world_;
};

}  // namespace ruvo
