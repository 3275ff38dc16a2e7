// The floor under Breakout's frame: the bodies of a running match at the top difficulty, built
// straight on Box2D as one would by hand — walls and bricks static, the board kinematic, the
// ball a dynamic bullet — and stepped once a fixed step, the board swinging. Held against
// BreakoutFrameAtDifficultyTen (bench/games), a whole module frame of the same scene, and
// against the Box2D step alone of the world the physics layer built for that scene.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "bench/games/RunningMatch.h"
#include "games/breakout/BreakoutPlayerController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace ruvo;

b2BodyType TypeOf(const GameObject& object, const GameObject& board) {
    const Rigidbody2D* rigidbody = object.GetComponent<Rigidbody2D>();
    if (rigidbody != nullptr && rigidbody->Enabled() && rigidbody->IsSimulated()) return b2_dynamicBody;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent())
        if (&t->gameObject() == &board) return b2_kinematicBody;
    return b2_staticBody;
}

// Every live box and circle collider of the scene as a body of its own, at its world place.
void CopyBodies(const Engine& engine, const GameObject& board, b2World& world, b2Body*& boardBody) {
    const auto bodyFor = [&](const Collider2D& collider) {
        const GameObject& object = collider.gameObject();
        const Vec3 at = object.transform().Position();
        b2BodyDef def;
        def.type = TypeOf(object, board);
        def.position.Set(at.x, at.y);
        def.bullet = def.type == b2_dynamicBody;
        def.fixedRotation = true;
        def.gravityScale = 0.0f;
        if (const Rigidbody2D* rigidbody = object.GetComponent<Rigidbody2D>(); def.type == b2_dynamicBody)
            def.linearVelocity.Set(rigidbody->Velocity().x, rigidbody->Velocity().y);
        b2Body* body = world.CreateBody(&def);
        if (&object == &board) boardBody = body;
        return body;
    };
    const auto fixture = [&](const Collider2D& collider, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.isSensor = collider.IsTrigger();
        def.filter.categoryBits = collider.Category();
        def.filter.maskBits = collider.Mask();
        const PhysicsMaterial2D material = collider.Material().value_or(PhysicsMaterial2D{});
        def.friction = material.friction;
        def.restitution = material.bounciness;
        def.restitutionThreshold = 0.0f;
        return def;
    };
    for (const BoxCollider2D* box : engine.FindObjectsOfType<BoxCollider2D>()) {
        if (!box->IsActiveAndEnabled()) continue;
        const Vec3 scale = box->transform().LossyScale();
        const Vec2 size = box->Size() * Vec2(scale);
        b2PolygonShape shape;
        shape.SetAsBox(std::fabs(size.x) / 2.0f, std::fabs(size.y) / 2.0f,
                       {box->Offset().x * scale.x, box->Offset().y * scale.y}, 0.0f);
        const b2FixtureDef def = fixture(*box, shape);
        bodyFor(*box)->CreateFixture(&def);
    }
    for (const CircleCollider2D* circle : engine.FindObjectsOfType<CircleCollider2D>()) {
        if (!circle->IsActiveAndEnabled()) continue;
        const Vec3 scale = circle->transform().LossyScale();
        b2CircleShape shape;
        shape.m_radius = circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        shape.m_p.Set(circle->Offset().x * scale.x, circle->Offset().y * scale.y);
        const b2FixtureDef def = fixture(*circle, shape);
        bodyFor(*circle)->CreateFixture(&def);
    }
}

// Fixed steps of `world`, the board following the swinging weight as the frame's forces move it.
void StepSwinging(benchmark::State& state, b2World& world, b2Body* board) {
    const b2Vec2 boardAt = board != nullptr ? board->GetPosition() : b2Vec2(0.0f, 0.0f);
    int step = 0;
    for (auto _ : state) {
        if (board != nullptr) board->SetTransform({boardAt.x + 6.0f * std::sin(static_cast<float>(step) * 0.02f), boardAt.y}, 0.0f);
        ++step;
        world.Step(static_cast<float>(Time::kFixedStep), 8, 3);
    }
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
}

const BreakoutPlayerController* StartMatch(benchmark::State& state, Module& module) {
    bench::StartRunningMatch(module, "KANGAROO_BREAKOUT", "BreakoutManager", R"({"difficulty": 10})", 3.0);
    const auto* player = module.engine().FindObjectOfType<BreakoutPlayerController>();
    if (player == nullptr) state.SkipWithError("no Breakout board in the scene");
    return player;
}

void BreakoutStepOnIdiomaticBox2D(benchmark::State& state) {
    Module module;
    const BreakoutPlayerController* player = StartMatch(state, module);
    if (player == nullptr) return;
    b2World world(b2Vec2(0.0f, 0.0f));
    b2Body* board = nullptr;
    CopyBodies(module.engine(), player->gameObject(), world, board);
    StepSwinging(state, world, board);
}
BENCHMARK(BreakoutStepOnIdiomaticBox2D);

// The same steps on the Box2D world the physics layer keeps for the scene (its bodies, filter
// and contact listener), without the rest of the physics step or the frame.
void BreakoutStepOfThePlatformsWorld(benchmark::State& state) {
    Module module;
    const BreakoutPlayerController* player = StartMatch(state, module);
    if (player == nullptr) return;
    physics_detail::World& world = physics_detail::WorldOf(Physics::Of(module.engine()));
    const auto* rigidbody = player->gameObject().GetComponent<Rigidbody2D>();
    StepSwinging(state, world.world, rigidbody != nullptr ? world.BodyOf(*rigidbody) : nullptr);
}
BENCHMARK(BreakoutStepOfThePlatformsWorld);

}  // namespace
