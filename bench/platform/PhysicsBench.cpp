// One fixed step of physics in a scene shaped like the item games: a ball bouncing inside
// walls, a player, and N trigger items scrolling past (item–item pairs filtered out) — through
// the platform's Physics, and through a bare Box2D world holding the same bodies. The bare world
// is the floor the game frame is held against.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace ruvo;

constexpr std::uint16_t kItem = 0x0004;
constexpr std::uint16_t kNotItems = static_cast<std::uint16_t>(0xFFFF & ~kItem);
constexpr float kHalfWidth = 10.0f, kHalfHeight = 5.0f, kItemStep = 0.1f;

// Where item i starts: a grid across the field.
b2Vec2 ItemStart(int i, int count) {
    const int rows = 5;
    const int columns = (count + rows - 1) / rows;
    const float x = -kHalfWidth + 2.0f * kHalfWidth * (static_cast<float>(i / rows) + 0.5f) / static_cast<float>(columns);
    const float y = -kHalfHeight + 2.0f * kHalfHeight * (static_cast<float>(i % rows) + 0.5f) / static_cast<float>(rows);
    return {x, y};
}

float Scrolled(float x) { return x - kItemStep < -kHalfWidth ? x - kItemStep + 2.0f * kHalfWidth : x - kItemStep; }

class CountsContacts : public Component {
public:
    int heard = 0;
    void OnTriggerEnter(GameObject&) override { ++heard; }
    void OnTriggerExit(GameObject&) override { ++heard; }
    void OnCollisionEnter(GameObject&) override { ++heard; }
};

void PhysicsStepThroughThePlatform(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    Physics& physics = Physics::Of(engine);
    physics.SetGravity({0.0f, 0.0f});
    const float w = kHalfWidth + 1.0f, h = kHalfHeight + 1.0f;
    engine.CreateObject("walls").AddComponent<EdgeCollider2D>(
        std::vector<Vec2>{{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}}, 0.1f);
    GameObject& ball = engine.CreateObject("ball");
    ball.AddComponent<CircleCollider2D>(0.25f).SetMaterial({0.0f, 1.0f});
    ball.AddComponent<Rigidbody2D>().SetVelocity({7.0f, 5.0f});
    GameObject& player = engine.CreateObject("player");
    player.transform().SetPosition({-6.0f, 0.0f, 0.0f});
    player.AddComponent<CapsuleCollider2D>(Vec2(1.0f, 2.0f));
    auto& heard = player.AddComponent<CountsContacts>();
    std::vector<Transform*> items;
    for (int i = 0; i < count; ++i) {
        GameObject& item = engine.CreateObject("item");
        const b2Vec2 at = ItemStart(i, count);
        item.transform().SetPosition({at.x, at.y, 0.0f});
        auto& shape = item.AddComponent<CircleCollider2D>(0.4f);
        shape.SetTrigger(true);
        shape.SetCategory(kItem);
        shape.SetMask(kNotItems);
        item.AddComponent<CountsContacts>();
        items.push_back(&item.transform());
    }
    for (auto _ : state) {
        for (Transform* t : items) {
            const Vec3 p = t->LocalPosition();
            t->SetLocalPosition({Scrolled(p.x), p.y, p.z});
        }
        physics.Step(Time::kFixedStep);
    }
    benchmark::DoNotOptimize(heard.heard);
    state.counters["triggers"] = static_cast<double>(count);
}
BENCHMARK(PhysicsStepThroughThePlatform)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same bodies straight on Box2D, set up as one would by hand: static walls, a bullet ball,
// dynamic gravity-free player and item sensors moved by SetTransform, a listener that counts.
// It does less than a game needs: no transform is read or written, no object pair is counted,
// no stay or enter/exit report is made.
void PhysicsStepOnBareBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    struct Counter final : b2ContactListener {
        int heard = 0;
        void BeginContact(b2Contact*) override { ++heard; }
        void EndContact(b2Contact*) override { ++heard; }
    } counter;
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    world.SetContactListener(&counter);

    b2BodyDef wallsDef;
    b2Body* walls = world.CreateBody(&wallsDef);
    const float w = kHalfWidth + 1.0f, h = kHalfHeight + 1.0f;
    const b2Vec2 corners[] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[i], corners[i + 1]);
        edge.m_radius = 0.1f;
        walls->CreateFixture(&edge, 0.0f);
    }

    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    ballDef.bullet = true;
    ballDef.linearVelocity.Set(7.0f, 5.0f);
    b2Body* ball = world.CreateBody(&ballDef);
    b2CircleShape round;
    round.m_radius = 0.25f;
    b2FixtureDef ballFixture;
    ballFixture.shape = &round;
    ballFixture.density = 1.0f;
    ballFixture.friction = 0.0f;
    ballFixture.restitution = 1.0f;
    ballFixture.restitutionThreshold = 0.0f;
    ball->CreateFixture(&ballFixture);

    b2BodyDef moved;
    moved.type = b2_dynamicBody;
    moved.gravityScale = 0.0f;
    moved.fixedRotation = true;
    moved.position.Set(-6.0f, 0.0f);
    b2Body* player = world.CreateBody(&moved);
    b2PolygonShape middle;
    middle.SetAsBox(0.5f, 0.5f);
    player->CreateFixture(&middle, 1.0f);
    b2CircleShape end;
    end.m_radius = 0.5f;
    for (const float y : {-0.5f, 0.5f}) {
        end.m_p.Set(0.0f, y);
        player->CreateFixture(&end, 1.0f);
    }

    std::vector<b2Body*> items;
    b2CircleShape itemShape;
    itemShape.m_radius = 0.4f;
    b2FixtureDef itemFixture;
    itemFixture.shape = &itemShape;
    itemFixture.isSensor = true;
    itemFixture.filter.categoryBits = kItem;
    itemFixture.filter.maskBits = kNotItems;
    for (int i = 0; i < count; ++i) {
        moved.position = ItemStart(i, count);
        b2Body* item = world.CreateBody(&moved);
        item->CreateFixture(&itemFixture);
        items.push_back(item);
    }
    for (auto _ : state) {
        for (b2Body* item : items) {
            const b2Vec2 p = item->GetPosition();
            item->SetTransform({Scrolled(p.x), p.y}, 0.0f);
        }
        // The player stays where the game puts it, whatever the ball did to it.
        player->SetTransform({-6.0f, 0.0f}, 0.0f);
        player->SetLinearVelocity({0.0f, 0.0f});
        world.Step(0.02f, 8, 3);
    }
    benchmark::DoNotOptimize(counter.heard);
    state.counters["triggers"] = static_cast<double>(count);
}
BENCHMARK(PhysicsStepOnBareBox2D)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
