// Builds random physics worlds — every collider and body kind, sizes, places and scales from
// tiny to absurd (non-finite included) — and changes them between steps and from inside contact
// callbacks. Any crash, Box2D assertion or sanitizer report is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Trigger3D.h"

namespace {

using namespace ruvo;

// Half of the ten choices give an ordinary value from -5 to 5, which keeps many shapes close
// enough to touch; the other half give infinity, NaN, any finite float, zero or a tiny size.
float AnyFloat(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
        case 0: return std::numeric_limits<float>::infinity();
        case 1: return std::numeric_limits<float>::quiet_NaN();
        case 2: return in.ConsumeFloatingPoint<float>();
        case 3: return 0.0f;
        case 4: return 1e-6f;
        default: return in.ConsumeFloatingPointInRange(-5.0f, 5.0f);
    }
}

// Braces evaluate left to right, so x always takes its bytes before y and an input rebuilds the
// same vector.
Vec2 AnyVec2(FuzzedDataProvider& in) { return {AnyFloat(in), AnyFloat(in)}; }

struct Fuzzed;

// Does something rash now and then from inside a report.
class Meddler : public Component {
public:
    explicit Meddler(Fuzzed& world) : world_(world) {}
    void OnTriggerEnter(GameObject& other) override { React(other); }
    void OnTriggerExit(GameObject& other) override { React(other); }
    void OnCollisionEnter(GameObject& other) override { React(other); }

private:
    // Defined below Fuzzed, because the body needs that type complete.
    void React(GameObject& other);
    Fuzzed& world_;
};

// Members are destroyed in reverse order, so the references in objects go before the engine whose
// objects they name.
struct Fuzzed {
    FuzzedDataProvider& in;
    Engine engine;
    std::vector<Ref<GameObject>> objects;

    explicit Fuzzed(FuzzedDataProvider& data) : in(data) {
        engine.log().SetSink([](LogLevel, std::string_view) {});
        Physics::Of(engine).SetGravity(AnyVec2(in));
    }

    // Returns null while the list is empty, where size() - 1 would wrap round to a huge index, and
    // may return null for an object that is gone, since entries are never removed. Callers test
    // for null and then IsAlive.
    GameObject* Pick() {
        if (objects.empty()) return nullptr;
        return objects[in.ConsumeIntegralInRange<std::size_t>(0, objects.size() - 1)].Get();
    }

    void Make() {
        // Destroyed objects keep their entries, so this limits how many are ever made, not how
        // many live at once. It also bounds what contact callbacks can add through Make.
        if (objects.size() >= 48) return;
        GameObject* parent = in.ConsumeBool() ? Pick() : nullptr;
        GameObject& o = engine.CreateObject("o", parent && parent->IsAlive() ? &parent->transform() : nullptr);
        o.transform().SetLocalPosition({AnyFloat(in), AnyFloat(in), AnyFloat(in)});
        // Stays null for the two 3D triggers, which skip the 2D collider settings below.
        Collider2D* shape = nullptr;
        switch (in.ConsumeIntegralInRange(0, 6)) {
            case 0: shape = &o.AddComponent<CircleCollider2D>(); break;
            case 1: shape = &o.AddComponent<BoxCollider2D>(); break;
            case 2: shape = &o.AddComponent<CapsuleCollider2D>(); break;
            case 3: shape = &o.AddComponent<EdgeCollider2D>(); break;
            case 4: shape = &o.AddComponent<PolygonCollider2D>(); break;
            case 5: o.AddComponent<BoxTrigger3D>(); break;
            default: o.AddComponent<SphereTrigger3D>(); break;
        }
        if (shape) {
            shape->SetTrigger(in.ConsumeBool());
            shape->SetOffset(AnyVec2(in));
            shape->SetMaterial({AnyFloat(in), AnyFloat(in)});
            if (in.ConsumeBool()) shape->SetCategory(in.ConsumeIntegral<std::uint16_t>());
            if (in.ConsumeBool()) shape->SetMask(in.ConsumeIntegral<std::uint16_t>());
        }
        // The body is independent of the shape drawn above, so colliders without a body and 3D
        // triggers with one both occur. Its velocity, mass and gravity scale may be zero, negative
        // or not finite.
        if (in.ConsumeBool()) {
            auto& body = o.AddComponent<Rigidbody2D>(in.ConsumeBool() ? BodyMode::Simulated : BodyMode::TransformDriven);
            body.SetVelocity(AnyVec2(in));
            body.SetMass(AnyFloat(in));
            body.SetGravityScale(AnyFloat(in));
        }
        o.AddComponent<Meddler>(*this);
        objects.emplace_back(o);
    }

    // A frame after which no simulated body placed at a finite place may hold a non-finite one.
    void FrameChecked(double seconds) {
        // A list of its own, because a contact callback may call Make during the frame and grow
        // objects. It holds Refs, not pointers, because a callback may also destroy an object.
        std::vector<std::pair<Ref<GameObject>, bool>> finite;
        for (const Ref<GameObject>& o : objects)
            if (GameObject* g = o.Get(); g && g->GetComponent<Rigidbody2D>()) {
                const Vec3 p = g->transform().Position();
                // Only x and y count; z may be non-finite from the start. A body already at x =
                // NaN is recorded as false and skipped after the frame, so only a place that went
                // bad during the frame aborts.
                finite.emplace_back(o, std::isfinite(p.x) && std::isfinite(p.y));
            }
        engine.Frame(seconds);
        for (const auto& [o, was] : finite)
            if (GameObject* g = o.Get(); g && was) {
                const Vec3 p = g->transform().Position();
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
            }
    }

    // Runs between frames only, so a NaN scale or parent change made here is already in the places
    // FrameChecked notes before its next step.
    void Meddle() {
        GameObject* o = Pick();
        if (!o || !o->IsAlive()) return;
        switch (in.ConsumeIntegralInRange(0, 9)) {
            case 0: engine.Destroy(*o); break;
            case 1: o->SetActive(!o->ActiveSelf()); break;
            case 2: if (auto* c = o->GetComponent<Collider2D>()) c->SetEnabled(!c->Enabled()); break;
            case 3: o->transform().SetLocalScale({AnyFloat(in), AnyFloat(in), AnyFloat(in)}); break;
            case 4: o->transform().SetLocalEulerAngles({AnyFloat(in), AnyFloat(in), AnyFloat(in)}); break;
            case 5:
                if (auto* b = o->GetComponent<Rigidbody2D>()) {
                    // The impulse follows the mode switch with no step between, so it meets a body
                    // that has only just changed kind.
                    b->SetMode(b->IsSimulated() ? BodyMode::TransformDriven : BodyMode::Simulated);
                    b->AddImpulse(AnyVec2(in));
                }
                break;
            case 6: if (auto* c = o->GetComponent<CircleCollider2D>()) c->SetRadius(AnyFloat(in)); break;
            // The four points are unrelated, so they may coincide, lie on one line, cross over or
            // be non-finite.
            case 7: if (auto* c = o->GetComponent<PolygonCollider2D>()) c->SetPoints({AnyVec2(in), AnyVec2(in), AnyVec2(in), AnyVec2(in)}); break;
            // The result is dropped; the query is run for its odd centre, size and angle.
            case 8: Physics::Of(engine).OverlapBox(AnyVec2(in), AnyVec2(in), AnyFloat(in)); break;
            default: {
                // Nothing keeps the pick from being o itself or one of its descendants, so
                // SetParent also meets requests that would close a loop.
                GameObject* parent = Pick();
                o->transform().SetParent(parent && parent->IsAlive() ? &parent->transform() : nullptr, in.ConsumeBool());
                break;
            }
        }
    }
};

void Meddler::React(GameObject& other) {
    // An exhausted provider returns the lowest value of a range, which is case 0 here; without
    // this test every later contact would destroy the other object.
    if (world_.in.remaining_bytes() == 0) return;
    switch (world_.in.ConsumeIntegralInRange(0, 7)) {
        // An earlier report may already have destroyed the other object, hence the test.
        case 0: if (other.IsAlive()) engine().Destroy(other); break;
        // Destroys the object whose own callback is still running.
        case 1: engine().Destroy(gameObject()); break;
        // The new object is not in the list FrameChecked took before the step, so its possibly
        // non-finite place cannot trip that check.
        case 2: world_.Make(); break;
        case 3:  // physics only: a transform change here could make the frame's check fire on its own
            if (auto* c = gameObject().GetComponent<Collider2D>()) c->SetEnabled(!c->Enabled());
            if (auto* b = gameObject().GetComponent<Rigidbody2D>()) b->AddImpulse(AnyVec2(world_.in));
            break;
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Fuzzed world(in);
    // The action limit bounds the work for long inputs, and the byte test stops short ones from
    // going on with the provider's default values.
    for (int action = 0; action < 300 && in.remaining_bytes() > 0; ++action) {
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0: world.Make(); break;
            case 1: world.Meddle(); break;
            // Two of the four choices step the world, so changes are soon simulated. The longer
            // step of 0.07 s is about four frames at 60 per second.
            default: world.FrameChecked(in.ConsumeBool() ? 1.0 / 60.0 : 0.07); break;
        }
    }
    return 0;
}
