// Randomised, seeded physics scenarios: objects with every kind of collider and body are made,
// moved, scaled, switched, disabled and destroyed between steps and from inside their own contact
// callbacks, with frames of one and of several fixed steps. Use-after-free shows up under the
// sanitizers; the reporting rules are checked as the callbacks arrive.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace ruvo::testing {
namespace {

// Plays eight seeded worlds for 400 frames each and checks, from inside the contact callbacks,
// that enters, stays and exits arrive in a legal order. World owns the engine, the random
// generator and the tallies; the objects it makes carry a Reporter that refers back to it, so
// callbacks can log violations, draw from the same random sequence and create or destroy objects.
// Meddle changes the world between frames, React from within a report. Violations pile up during
// the run and are asserted once the seed's last frame is done.
struct World;

// Checks each report against the pairs this object has open, and sometimes does something rash.
class Reporter : public Component {
public:
    explicit Reporter(World& run) : run_(run) {}
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerStay(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
    void OnCollisionEnter(GameObject& other) override;

protected:
    // Out of play it hears no exits, so its pairs start afresh when it is back.
    void OnDisable() override { open_.clear(); }

private:
    void Check(GameObject& other, const char* what);
    void React(GameObject& other);
    World& run_;
    // Keyed by id, not by pointer, so an entry can outlive the other object. A missing key reads
    // as false, meaning not inside.
    std::map<int, bool> open_;  // other's instance id → inside an enter..exit
};

struct World {
    Engine engine;
    Random random;
    // Entries are never removed, so the size counts objects ever made: it keeps the names unique
    // and makes the limit of 60 a cap on creations, not on living objects.
    std::vector<Ref<GameObject>> objects;
    std::vector<std::string> violations;
    int reports = 0;

    explicit World(std::uint32_t seed) : random(seed) { Physics::Of(engine).SetGravity({0.0f, -2.0f}); }

    GameObject* Pick() {
        if (objects.empty()) return nullptr;
        return objects[static_cast<std::size_t>(random.Range(static_cast<int>(objects.size())))].Get();
    }

    void Make() {
        GameObject& o = engine.CreateObject("o" + std::to_string(objects.size()));
        o.transform().SetPosition({random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f), 0.0f});
        Collider2D* shape = nullptr;
        switch (random.Range(5)) {
            case 0: shape = &o.AddComponent<CircleCollider2D>(random.Range(0.1f, 1.0f)); break;
            case 1: shape = &o.AddComponent<BoxCollider2D>(Vec2(random.Range(0.1f, 2.0f), random.Range(0.1f, 2.0f))); break;
            case 2: shape = &o.AddComponent<CapsuleCollider2D>(Vec2(0.5f, 1.5f)); break;
            case 3: shape = &o.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-1, 0}, {0, 0.5f}, {1, 0}}, 0.05f); break;
            default: shape = &o.AddComponent<PolygonCollider2D>(); break;
        }
        shape->SetTrigger(random.Range(2) == 0);
        // Two rolls in six add a body, one of each mode; the other four leave a collider without
        // one.
        if (const int body = random.Range(6); body < 2)
            o.AddComponent<Rigidbody2D>(body == 0 ? BodyMode::Simulated : BodyMode::TransformDriven);
        o.AddComponent<Reporter>(*this);
        objects.emplace_back(o);
    }

    // One random change to a random object.
    void Meddle() {
        GameObject* o = Pick();
        // The list still holds destroyed objects, so a pick may be null or no longer alive; that
        // turn is then skipped.
        if (!o || !o->IsAlive()) return;
        // Rolls 5 and 6 both land in the default, so a move is twice as likely as any other
        // change.
        switch (random.Range(7)) {
            case 0: engine.Destroy(*o); break;
            case 1: o->SetActive(!o->ActiveSelf()); break;
            case 2: {
                auto* shape = o->GetComponent<Collider2D>();
                if (shape) shape->SetEnabled(!shape->Enabled());
                break;
            }
            case 3: o->transform().SetLocalScale(Vec3(random.Range(0.2f, 2.0f))); break;
            case 4:
                if (auto* body = o->GetComponent<Rigidbody2D>())
                    body->SetMode(body->IsSimulated() ? BodyMode::TransformDriven : BodyMode::Simulated);
                break;
            default: {
                const Vec3 p = o->transform().Position();
                o->transform().SetPosition({p.x + random.Range(-1.5f, 1.5f), p.y + random.Range(-1.5f, 1.5f), 0.0f});
                break;
            }
        }
    }
};

void Reporter::Check(GameObject& other, const char* what) {
    ++run_.reports;
    if (!IsActiveAndEnabled() || !gameObject().IsAlive())
        run_.violations.push_back(gameObject().Name() + " heard " + what + " while out of play");
    (void)other.Name();  // the other must still be readable, even when it is being freed
}

void Reporter::OnTriggerEnter(GameObject& other) {
    Check(other, "enter");
    // The exchange marks the pair open and yields its earlier state: false on a first enter, true
    // when a second enter comes without an exit between, which is the violation.
    if (std::exchange(open_[other.InstanceId()], true))
        run_.violations.push_back(gameObject().Name() + " entered " + other.Name() + " twice");
    // Comes after the bookkeeping because it may switch this object off, and OnDisable then clears
    // the open pairs.
    React(other);
}

void Reporter::OnTriggerStay(GameObject& other) {
    Check(other, "stay");
    if (!open_[other.InstanceId()])
        run_.violations.push_back(gameObject().Name() + " stayed in " + other.Name() + " without an enter");
}

void Reporter::OnTriggerExit(GameObject& other) {
    Check(other, "exit");
    if (!std::exchange(open_[other.InstanceId()], false))
        run_.violations.push_back(gameObject().Name() + " left " + other.Name() + " without an enter");
    React(other);
}

void Reporter::OnCollisionEnter(GameObject& other) {
    Check(other, "hit");
    React(other);
}

// Rolls 6 to 11 do nothing, so about half the reports leave the world as it is. Stays never get
// here; enters, exits and hits do.
void Reporter::React(GameObject& other) {
    switch (run_.random.Range(12)) {
        case 0: if (other.IsAlive()) engine().Destroy(other); break;
        case 1: engine().Destroy(gameObject()); break;
        case 2: if (run_.objects.size() < 60) run_.Make(); break;
        // Make adds the collider before the Reporter, so the lookup finds one.
        case 3: gameObject().GetComponent<Collider2D>()->SetEnabled(false); break;
        case 4: transform().SetPosition(transform().Position() + Vec3(0.5f, 0.0f, 0.0f)); break;
        case 5: gameObject().SetActive(false); break;
        default: break;
    }
}

TEST(PhysicsStress, RandomWorldsKeepTheReportingRules) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        World run(seed);
        for (int i = 0; i < 25; ++i) run.Make();
        for (int frame = 0; frame < 400; ++frame) {
            for (int n = run.random.Range(4); n > 0; --n) run.Meddle();
            if (run.objects.size() < 60 && run.random.Range(3) == 0) run.Make();
            run.engine.Frame(run.random.Range(4) == 0 ? 0.07 : 1.0 / 60.0);
        }
        // Without contacts the rules would hold trivially, so a run that reports too little fails
        // as well.
        EXPECT_GT(run.reports, 100) << "seed " << seed << ": the scenario should make contacts";
        // The message is built only on failure, so front() is not reached while the list is empty.
        EXPECT_TRUE(run.violations.empty()) << "seed " << seed << ": " << run.violations.size()
                                            << " violations, first: " << run.violations.front();
    }
}

}  // namespace
}  // namespace ruvo::testing
