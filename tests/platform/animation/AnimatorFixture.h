// Test support for the animator suites: a HUD display's controller (the names game code uses)
// and an engine with one animated object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "tests/platform/Probe.h"

namespace ruvo::testing {

using Kind = AnimatorCondition::Kind;
using Type = AnimatorParameter::Type;

/// Idle (default, looping) ⇄ Hurry on the bool "inHurry"; "show" from any state plays Show
/// (0.5 s) and returns to Idle; "glong" from Idle only plays Glong (0.4 s), back to Idle;
/// "pulse" drives nothing; Win (1 s) holds its last frame; "level" above 2 goes to Win.
inline std::shared_ptr<const AnimatorController> HudController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "hud";
    c->parameters = {{"show", Type::Trigger},
                     {"pulse", Type::Trigger},
                     {"glong", Type::Trigger},
                     {"inHurry", Type::Bool},
                     {"level", Type::Float, 1.5f}};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {{"Idle", 1.0f, true, ""},
                   {"Hurry", 0.8f, true, ""},
                   {"Show", 0.5f, false, "Idle"},
                   {"Glong", 0.4f, false, "Idle"},
                   {"Win", 1.0f, false, ""}};
    base.defaultState = "Idle";
    base.transitions = {{"", "Show", {{Kind::Trigger, "show"}}},
                        {"Idle", "Glong", {{Kind::Trigger, "glong"}}},
                        {"Idle", "Hurry", {{Kind::If, "inHurry"}}},
                        {"Hurry", "Idle", {{Kind::IfNot, "inHurry"}}},
                        {"Idle", "Win", {{Kind::Greater, "level", 2.0f}}}};
    c->layers = {base};
    return c;
}

struct AnimatorTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    GameObject& object = engine.CreateObject("display");
    Animator& animator = object.AddComponent<Animator>(HudController());

    AnimatorTest() { CaptureLog(engine, log); }

    void Frames(int n, double fps = 60.0) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / fps);
    }
};

}  // namespace ruvo::testing
