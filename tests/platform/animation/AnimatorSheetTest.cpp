// The short forms of an animator sheet, played: the first state is where it starts, a trigger
// plays a state once, which then goes on to its next or holds.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"

namespace ruvo {
namespace {

using namespace animator_sheet;

// Both triggers are fired from Idle, one after the other. Shake names Idle as its next and has to
// go back by itself, while Vanish names none and has to stay.
TEST(AnimatorSheet, StartsInTheFirstStateAndPlaysTriggeredStatesOnceOnToTheirNext) {
    Engine engine;
    Animator& animator = engine.CreateObject("Card").AddComponent<Animator>(
        Animations("card", {Trigger("shake"), Trigger("vanish")},
                   {Looping("Idle"), Once("Shake", 0.5f, "Idle"), Once("Vanish", 0.5f)},
                   {OnTrigger("vanish", "Vanish"), OnTrigger("shake", "Shake")}));
    engine.Frame(0.1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetTrigger("shake");
    engine.Frame(0.1);
    EXPECT_TRUE(animator.IsInState("Shake"));
    // Six frames of 0.1 s are 0.6 s, past the 0.5 s of Shake with a frame to spare.
    for (int i = 0; i < 6; ++i) engine.Frame(0.1);
    EXPECT_TRUE(animator.IsInState("Idle")) << "played once, then back";
    animator.SetTrigger("vanish");
    // 1 s is twice the length of Vanish, so a return to Idle would show by now.
    for (int i = 0; i < 10; ++i) engine.Frame(0.1);
    EXPECT_TRUE(animator.IsInState("Vanish")) << "no next: it holds";
}

// Each direction needs its own transition: If leads from Calm to Hurry while the bool is true,
// IfNot leads back once it is false. Each change gets one frame before the state is read.
TEST(AnimatorSheet, AConditionGuardsATransitionFromOneState) {
    Engine engine;
    Animator& animator = engine.CreateObject("Timer").AddComponent<Animator>(
        Animations("timer", {Parameter("hurry", AnimatorParameter::Type::Bool)}, {Looping("Calm"), Looping("Hurry")},
                   {On(AnimatorCondition::Kind::If, "hurry", "Calm", "Hurry"),
                    On(AnimatorCondition::Kind::IfNot, "hurry", "Hurry", "Calm")}));
    engine.Frame(0.1);
    animator.SetBool("hurry", true);
    engine.Frame(0.1);
    EXPECT_TRUE(animator.IsInState("Hurry"));
    animator.SetBool("hurry", false);
    engine.Frame(0.1);
    EXPECT_TRUE(animator.IsInState("Calm"));
}

}  // namespace
}  // namespace ruvo
