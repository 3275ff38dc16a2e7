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
void CopyBodies(const Engine& engine, const GameObject& board, b2World& world, b2Body*& boardBody, b2Body*& ballBody) {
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
        if (def.type == b2_dynamicBody) ballBody = body;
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

// Fixed steps of the idiomatic world, the board following the swinging weight as the frame's
// forces move it. A ball that falls past the board is thrown again as it was when copied, as the
// game kicks off a new one: a world whose ball has left times an empty step.
void StepSwinging(benchmark::State& state, b2World& world, b2Body& board, b2Body* ball) {
    const b2Vec2 boardAt = board.GetPosition();
    const b2Transform ballAt = ball != nullptr ? ball->GetTransform() : b2Transform();
    const b2Vec2 ballVelocity = ball != nullptr ? ball->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
    int step = 0;
    double profiled = 0.0;  // ms: Box2D's own timing of its steps
    for (auto _ : state) {
        board.SetTransform({boardAt.x + 6.0f * std::sin(static_cast<float>(step) * 0.02f), boardAt.y}, 0.0f);
        ++step;
        if (ball != nullptr && ball->GetPosition().y < boardAt.y - 1.0f) {
            ball->SetTransform(ballAt.p, ballAt.q.GetAngle());
            ball->SetLinearVelocity(ballVelocity);
        }
        world.Step(static_cast<float>(Time::kFixedStep), 8, 3);
        profiled += static_cast<double>(world.GetProfile().step);
    }
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
    state.counters["profiled us"] = benchmark::Counter(profiled * 1000.0, benchmark::Counter::kAvgIterations);
}

constexpr const char* kConfig = R"({"difficulty": 10})";

const BreakoutPlayerController* StartMatch(benchmark::State& state, Module& module) {
    bench::StartRunningMatch(module, "KANGAROO_BREAKOUT", "BreakoutManager", kConfig, 3.0);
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
    b2Body* ball = nullptr;
    CopyBodies(module.engine(), player->gameObject(), world, board, ball);
    if (board == nullptr) return state.SkipWithError("no board body in the copy");
    StepSwinging(state, world, *board, ball);
}
BENCHMARK(BreakoutStepOnIdiomaticBox2D);

// The Box2D step alone of the world the physics layer keeps for the scene (its bodies, filter and
// contact listener), as the match plays it: frames of one fixed step each, the board swinging,
// each timed by Box2D's own profile of its step. The idiomatic world's counter "profiled us" is
// the same measure of its steps. Every 6 s of play the match starts again and 3 s pass untimed,
// so the steps timed are those of a wall about as full as the one copied into the idiomatic world.
void BreakoutStepOfThePlatformsWorld(benchmark::State& state) {
    Module module;
    if (StartMatch(state, module) == nullptr) return;
    const b2World& world = physics_detail::WorldOf(Physics::Of(module.engine())).world;
    int frame = 0;
    const auto play = [&] {
        module.Call("BreakoutManager", "setPlatformForces", bench::SwingingForces(frame++));
        module.Frame(Time::kFixedStep);
    };
    int timed = 0;
    for (auto _ : state) {
        if (timed++ == 300) {
            module.Call("BreakoutManager", "startGame", kConfig);
            for (int i = 0; i < 150; ++i) play();
            timed = 1;
        }
        play();
        state.SetIterationTime(static_cast<double>(world.GetProfile().step) / 1000.0);
    }
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
}
BENCHMARK(BreakoutStepOfThePlatformsWorld)->UseManualTime();

}  // namespace
