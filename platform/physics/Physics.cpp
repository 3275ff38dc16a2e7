// The physics system: the engine-facing side of the world.
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ruvo {

// Looks for an existing system before adding one, so repeated calls on one engine share a single
// world.
Physics& Physics::Of(Engine& engine) {
    if (Physics* physics = engine.FindSystem<Physics>()) return *physics;
    return engine.AddSystem(std::make_unique<Physics>(engine));
}

Physics::Physics(Engine& engine) : world_(std::make_unique<physics_detail::World>(engine)) {}

// Defined here because the header only forward-declares World, and unique_ptr needs the complete
// type to delete it.
Physics::~Physics() = default;

Vec2 Physics::Gravity() const {
    const b2Vec2 g = world_->world.GetGravity();
    return {g.x, g.y};
}

bool Physics::SetGravity(Vec2 gravity) {
    // Written as a negated <= so that NaN, which fails every comparison, is refused too; exactly
    // 1e6 passes, and a refusal leaves the old gravity in place.
    if (!(std::fabs(gravity.x) <= 1e6f && std::fabs(gravity.y) <= 1e6f)) {
        world_->engine.log().Warning("physics: gravity ({}, {}) refused", gravity.x, gravity.y);
        return false;
    }
    world_->world.SetGravity({gravity.x, gravity.y});
    // Bodies at rest are asleep; a new gravity may pull them.
    for (b2Body* body = world_->world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
    return true;
}

std::vector<Collider2D*> Physics::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint16_t mask) {
    return world_->OverlapBox(center, size, angleDegrees, mask);
}

// Narrowed to float, the precision World::Step takes.
void Physics::Step(double seconds) { world_->Step(static_cast<float>(seconds)); }

void Physics::ObjectDoomed(GameObject& object) { world_->ObjectDoomed(object); }

void Physics::BeforeFree() { world_->BeforeFree(); }

// The reference is into a world that physics owns, so it must not outlive physics.
physics_detail::World& physics_detail::WorldOf(Physics& physics) { return *physics.world_; }

}  // namespace ruvo
