// Test support for the physics suites: a component that writes every contact report it gets
// into a trace, and a world stepped one fixed step per frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Trigger3D.h"
#include "tests/platform/Probe.h"

namespace ruvo::testing {

/// Writes "<object>: enter|stay|exit|hit <other>" for each report; optional reactions run after.
class Contacts : public Component {
public:
    explicit Contacts(Trace* into) : trace(into) {}
    Trace* trace;
    std::function<void(Contacts&, GameObject&)> onEnter, onExit, onHit;
    int enters = 0, stays = 0, exits = 0, hits = 0;

    void OnTriggerEnter(GameObject& other) override {
        ++enters;
        Note("enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay(GameObject& other) override {
        ++stays;
        Note("stay", other);
    }
    void OnTriggerExit(GameObject& other) override {
        ++exits;
        Note("exit", other);
        if (onExit) onExit(*this, other);
    }
    void OnCollisionEnter(GameObject& other) override {
        ++hits;
        Note("hit", other);
        if (onHit) onHit(*this, other);
    }

private:
    void Note(const char* what, GameObject& other) const {
        if (trace) trace->push_back(gameObject().Name() + ": " + what + " " + other.Name());
    }
};

/// The names of the objects of `found`, in order.
inline std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (const Collider2D* c : found) names.push_back(c->Name());
    return names;
}

struct PhysicsTest : ::testing::Test {
    Engine engine;
    Trace trace;
    Physics& physics = Physics::Of(engine);

    PhysicsTest() { physics.SetGravity({0.0f, 0.0f}); }

    /// A new object at (x, y) with a contact recorder.
    GameObject& Make(const std::string& name, Vec2 at, Transform* parent = nullptr) {
        GameObject& o = engine.CreateObject(name, parent);
        o.transform().SetPosition({at.x, at.y, 0.0f});
        o.AddComponent<Contacts>(&trace);
        return o;
    }
    static Contacts& Recorder(GameObject& o) { return *o.GetComponent<Contacts>(); }
    /// Runs `n` frames of one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Time::kFixedStep);
    }
    static Vec2 At(const GameObject& o) {
        const Vec3 p = o.transform().Position();
        return {p.x, p.y};
    }
    static void MoveTo(GameObject& o, Vec2 at) {
        o.transform().SetPosition({at.x, at.y, o.transform().Position().z});
    }
};

}  // namespace ruvo::testing
