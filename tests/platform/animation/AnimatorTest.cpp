// The animator's step: when parameters take effect, which transition is taken, how states end,
// and what freezes it.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"

namespace ruvo::testing {
namespace {

// Parameters may be set at any point before LateUpdate and still count in that frame, which holds
// only if the animator steps in LateUpdate and not in its own Update.
TEST_F(AnimatorTest, ATriggerSetDuringTheFrameChangesTheStateInThatFramesLateUpdate) {
    // The setters run after the animator in creation order: in Update and in a routine.
    Trace trace;
    Probe& hud = AddProbe(engine, trace, "hud");
    int frame = 0;
    // The counter makes the trigger go off in the second frame, so the first one can show that
    // Idle holds when nothing is set.
    hud.onUpdate = [&](Probe&) {
        if (++frame == 2) animator.SetTrigger("show");
    };
    Frames(1);
    ASSERT_TRUE(animator.IsInState("Idle"));

    Frames(1);
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_EQ(animator.NormalizedTime(), 0.0f) << "entered at normalised time 0";
    EXPECT_FALSE(animator.IsTriggerSet("show")) << "consumed by the transition";

    // Moves Show away from 0, to about 5/60 s over 0.5 s, or 0.17. Without this, the zero read
    // after the second trigger would not prove a restart.
    Frames(5);
    ASSERT_GT(animator.NormalizedTime(), 0.0f);
    // A frame wait resumes in the next frame, after Update and before LateUpdate.
    hud.StartRoutine([](Animator& a) -> Routine {
        co_await NextFrame{};
        a.SetTrigger("show");
    }(animator));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_EQ(animator.NormalizedTime(), 0.0f) << "from any state: Show restarts";
    EXPECT_FALSE(animator.IsTriggerSet("show"));
}

TEST_F(AnimatorTest, ATriggerNoTransitionTakesStaysSetUntilOneDoesOrItIsReset) {
    // "pulse" is declared in the controller, but no transition names it, so a step can neither
    // consume it nor let it expire.
    animator.SetTrigger("pulse");
    Frames(10);
    EXPECT_TRUE(animator.IsTriggerSet("pulse"));
    animator.ResetTrigger("pulse");
    EXPECT_FALSE(animator.IsTriggerSet("pulse"));

    // "glong" leaves Idle only: set during Show, it waits and fires once Show is over.
    animator.SetTrigger("show");
    // Both triggers are set while in Idle, and the transition on "show" is listed first. It wins,
    // and the step leaves "glong" untouched.
    animator.SetTrigger("glong");
    Frames(1);
    ASSERT_TRUE(animator.IsInState("Show"));
    // The frame that enters Show adds no time to it. After 29 more it stands at 29/60 s, just
    // short of 0.5 s, and the 30th ends it.
    Frames(29);
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_TRUE(animator.IsTriggerSet("glong"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle")) << "one state change per step: Show's end enters Idle";
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Glong"));
    EXPECT_FALSE(animator.IsTriggerSet("glong"));
}

TEST_F(AnimatorTest, ABoolTakesTransitionsBothWays) {
    // The setter only stores the value; the state changes in the next step.
    animator.SetBool("inHurry", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Hurry"));
    Frames(10);
    EXPECT_TRUE(animator.IsInState("Hurry")) << "a bool is not consumed; Hurry has no way out while it holds";
    animator.SetBool("inHurry", false);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("inHurry"));
}

TEST_F(AnimatorTest, FloatConditionsCompareStrictly) {
    animator.SetFloat("level", 2.0f);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle")) << "2 is not greater than 2";
    // Just above the threshold of 2.0, to pair with the exact 2.0 that must not pass.
    animator.SetFloat("level", 2.001f);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Win"));
    EXPECT_EQ(animator.GetFloat("level"), 2.001f);
}

// The frame count is length times rate, for example 0.4 s at 30 fps is 12. The frame that enters
// the state is not counted, as it leaves the time at 0.
struct EndCase {
    double fps;
    const char* state;
    const char* trigger;
    int frames;  // frames in the state before it ends
};

TEST_F(AnimatorTest, ANonLoopingStateReturnsThroughNextInTheFrameItsLengthIsReached) {
    const EndCase cases[] = {
        {60.0, "Show", "show", 30},  // 0.5 s
        {30.0, "Show", "show", 15},
        {60.0, "Glong", "glong", 24},  // 0.4 s, as written: 0.4f is a hair above 0.4
        {30.0, "Glong", "glong", 12},
    };
    // In double arithmetic 24 steps of 1/60 s come to about 0.4, slightly less than 0.4f.
    // Comparing the two exactly would end Glong one frame late, so these rows pass only if the
    // animator allows for such a tiny shortfall.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.fps) + " fps");
        animator.Play("Idle");
        animator.SetTrigger(c.trigger);
        Frames(1, c.fps);
        ASSERT_TRUE(animator.IsInState(c.state));
        // Stops one frame before the end, at 29/30 of the length for the first row, so that
        // leaving a frame early fails as well as leaving late.
        Frames(c.frames - 1, c.fps);
        EXPECT_TRUE(animator.IsInState(c.state));
        EXPECT_LT(animator.NormalizedTime(), 1.0f);
        Frames(1, c.fps);
        EXPECT_TRUE(animator.IsInState("Idle"));
    }
}

TEST_F(AnimatorTest, PlayEntersAStateByNameAtANormalisedTime) {
    // Play acts at once: the checks that follow read the new state and time before any frame has
    // run.
    animator.Play("Win", 0, 0.5f);
    EXPECT_TRUE(animator.IsInState("Win"));
    EXPECT_EQ(animator.CurrentState(), "Win");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    // Win lasts 1 s, so 30 frames at 60 fps add 0.5 to the normalised time.
    Frames(30);
    EXPECT_NEAR(animator.NormalizedTime(), 1.0f, 1e-6f);
    Frames(30);
    EXPECT_TRUE(animator.IsInState("Win")) << "no next: it holds its last frame";
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-6f);

    // A looping state keeps counting cycles.
    animator.Play("Idle", 0, 2.3f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.3f);
    Frames(60);
    EXPECT_NEAR(animator.NormalizedTime(), 3.3f, 1e-5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, PlayReadsBadNormalisedTimesAsFiniteOnes) {
    // Negative and NaN times start the state at 0, while infinity becomes the largest finite float
    // and not 0.
    const struct {
        float given;
        float read;
    } cases[] = {{-1.0f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()}};
    for (const auto& c : cases) {
        animator.Play("Hurry", 0, c.given);
        EXPECT_EQ(animator.NormalizedTime(), c.read) << c.given;
        Frames(1);
        EXPECT_TRUE(std::isfinite(animator.NormalizedTime()));
    }
}

TEST_F(AnimatorTest, SpeedScalesTheStepAndZeroFreezesTime) {
    animator.SetSpeed(2.0f);
    // Half a second at double speed is 1 s, one whole cycle of Idle, which reads 1 and not 0
    // because cycles are counted.
    Frames(30);
    EXPECT_NEAR(animator.NormalizedTime(), 1.0f, 1e-6f);

    // Speed 0 does not hold back Play, which still enters Show at the time it is given.
    animator.SetSpeed(0.0f);
    animator.Play("Show", 0, 0.5f);
    Frames(120);
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);

    // Time stands, but the state machine still answers its parameters.
    animator.SetTrigger("show");
    // The transition from any state takes the trigger and re-enters Show, so its time falls from
    // 0.5 to 0 although no time passes.
    Frames(1);
    EXPECT_FALSE(animator.IsTriggerSet("show"));
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);

    // The speed is still 0 from above. A clamp would turn -1 into 0 as well, so it is infinity
    // that tells refusing from clamping to a range.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        animator.SetSpeed(bad);
    EXPECT_EQ(animator.GetSpeed(), 0.0f) << "refused, not clamped";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesItAndPausedFramesDoNotCount) {
    // Starts halfway, which leaves 0.25 s of Show to play once time runs again.
    animator.Play("Show", 0, 0.5f);
    ASSERT_TRUE(engine.time().SetTimeScale(0.0f));
    Frames(120);
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);

    ASSERT_TRUE(engine.time().SetTimeScale(0.5f));
    // At half scale a 60 fps frame adds 1/120 s: 29 frames make about 0.242 s, and the 30th
    // reaches the missing 0.25 s.
    Frames(29);
    EXPECT_TRUE(animator.IsInState("Show"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle")) << "the last 0.25 s in 30 frames at half speed";
}

TEST_F(AnimatorTest, ADisabledAnimatorOrAnInactiveObjectDoesNotStep) {
    // Set before the animator is disabled and never set again: the same trigger has to last
    // through both pauses and fire in the first frame that steps.
    animator.SetTrigger("show");
    animator.SetEnabled(false);
    Frames(5);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_TRUE(animator.IsTriggerSet("show"));

    // The component is enabled again before its object is switched off, so each of the two
    // conditions is shown to stop the step by itself.
    animator.SetEnabled(true);
    object.SetActive(false);
    Frames(5);
    EXPECT_TRUE(animator.IsInState("Idle"));

    object.SetActive(true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Show"));
}

TEST_F(AnimatorTest, TheFirstTransitionInListOrderWinsAndTriggersAreConsumedOnlyWhenTaken) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"go", Type::Trigger}, {"armed", Type::Bool}, {"also", Type::Trigger}};
    AnimatorLayer layer;
    layer.states = {{"A", 1.0f, true}, {"B", 1.0f, true}, {"C", 1.0f, true}};
    // Both conditions must hold before anything is consumed. Consuming "go" while still checking
    // the list would lose it in the frame where "armed" is false.
    layer.transitions = {{"A", "B", {{Kind::Trigger, "go"}, {Kind::If, "armed"}}},
                         {"A", "C", {{Kind::Trigger, "also"}}},
                         {"", "B", {{Kind::Trigger, "also"}}}};
    c->layers = {layer};
    animator.SetController(c);
    ASSERT_TRUE(animator.IsInState("A")) << "no default named: the first state";

    animator.SetTrigger("go");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("A"));
    EXPECT_TRUE(animator.IsTriggerSet("go")) << "the bool did not hold, so the transition was not taken";
    animator.SetBool("armed", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("B"));
    EXPECT_FALSE(animator.IsTriggerSet("go"));

    // Back to A, the only state from which the two transitions on "also" compete. "armed" is still
    // true, but "go" has been consumed, so the first transition stays out of it.
    animator.Play("A");
    animator.SetTrigger("also");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("C")) << "the earlier of the two matching transitions";
    EXPECT_FALSE(animator.IsTriggerSet("also"));
}

TEST_F(AnimatorTest, TransitionsWithoutConditionsFireWhenTheirStateEnds) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states = {{"Spin", 0.5f, true}, {"Rest", 0.5f, false, "Spin"}, {"Never", 1.0f, true}};
    layer.defaultState = "Spin";
    // Rest's transition comes before its next: transitions are tried first.
    layer.transitions = {{"Spin", "Rest", {}}, {"Rest", "Never", {{Kind::If, "missing"}}}, {"Rest", "Spin", {}}};
    c->layers = {layer};
    animator.SetController(c);

    // SetController has already entered Spin at 0, so there is no entry frame to allow for: 29
    // frames give 29/60 s of the 0.5 s.
    Frames(29);
    EXPECT_TRUE(animator.IsInState("Spin"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Rest")) << "exit time 1: the end of the loop's first cycle";
    Frames(30);
    EXPECT_TRUE(animator.IsInState("Spin"));
}

TEST_F(AnimatorTest, SelfTransitionsAndZeroLengthCyclesChangeStateOncePerStep) {
    auto c = std::make_shared<AnimatorController>();
    // The bool is true by default, so the self-transition applies from the first step without a
    // setter call.
    c->parameters = {{"again", Type::Bool, 0.0f, true}};
    AnimatorLayer restart;
    restart.name = "restart";
    restart.states = {{"Blink", 1.0f, true}};
    restart.transitions = {{"", "Blink", {{Kind::If, "again"}}}};
    AnimatorLayer flicker;
    flicker.name = "flicker";
    // Each state has ended as soon as it is entered and names the other as its next. Following
    // next repeatedly within a step would never finish, so a step allows one change per layer.
    flicker.states = {{"On", 0.0f, false, "Off"}, {"Off", 0.0f, false, "On"}};
    c->layers = {restart, flicker};
    animator.SetController(c);
    ASSERT_EQ(animator.layerCount(), 2);

    EXPECT_EQ(animator.NormalizedTime(1), 1.0f) << "a state of no length has ended at once";
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Off", 1));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("On", 1));
    // Five steps in all, alternating Off, On, Off, On, Off: an odd number ends in Off.
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Blink", 0));
    EXPECT_EQ(animator.NormalizedTime(0), 0.0f) << "restarted in every step while the bool holds";
    EXPECT_TRUE(animator.IsInState("Off", 1));
}

TEST_F(AnimatorTest, LayersStepInOrderAndATriggerGoesToTheFirstLayerThatTakesIt) {
    // Animators hold their controller as const, so the test edits its own copy before handing it
    // over.
    auto c = std::make_shared<AnimatorController>(*HudController());
    AnimatorLayer face = c->layers[0];
    face.name = "Face";
    // Both layers read the same parameters. If "show" were still set when this layer steps, its
    // first transition would go to Win, so ending in Hurry proves that the trigger had gone.
    face.transitions = {{"Idle", "Win", {{Kind::Trigger, "show"}}}, {"Idle", "Hurry", {{Kind::If, "inHurry"}}}};
    c->layers.push_back(face);
    animator.SetController(c);

    animator.SetTrigger("show");
    animator.SetBool("inHurry", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Show", 0));
    EXPECT_TRUE(animator.IsInState("Hurry", 1)) << "the trigger was consumed by the first layer";
    EXPECT_FALSE(animator.IsTriggerSet("show"));
}

TEST_F(AnimatorTest, EachOfManyAnimatorsSharingAControllerKeepsItsOwnState) {
    // The controller is shared and only read; parameters and current states belong to each
    // animator. The checks below therefore look for each setter's effect on the other animator.
    Animator& other = engine.CreateObject("other display").AddComponent<Animator>(animator.controller());
    other.SetBool("inHurry", true);
    animator.SetTrigger("show");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_TRUE(other.IsInState("Hurry"));
    EXPECT_FALSE(animator.GetBool("inHurry"));
    EXPECT_FALSE(other.IsTriggerSet("show"));
}

TEST_F(AnimatorTest, WithoutAControllerItDoesNothing) {
    Animator& bare = engine.CreateObject("bare").AddComponent<Animator>();
    Frames(3);
    EXPECT_EQ(bare.layerCount(), 0);
    EXPECT_EQ(bare.CurrentState(), "");
    // Having no state is not the same as being in a state with an empty name, although
    // CurrentState returns an empty string.
    EXPECT_FALSE(bare.IsInState(""));
    EXPECT_EQ(bare.NormalizedTime(), 0.0f);
    bare.Play("Idle");
    bare.SetTrigger("show");
    EXPECT_FALSE(bare.IsTriggerSet("show"));

    // Taking a controller starts it from the defaults; dropping it stops it.
    animator.SetBool("inHurry", true);
    animator.SetFloat("level", 9.0f);
    Frames(1);
    // Handing over the controller it already has is not skipped: states and parameters go back to
    // their defaults, which takes it out of Hurry.
    animator.SetController(animator.controller());
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("inHurry"));
    EXPECT_EQ(animator.GetFloat("level"), 1.5f);
    animator.SetController(nullptr);
    Frames(1);
    EXPECT_EQ(animator.layerCount(), 0);
}

}  // namespace
}  // namespace ruvo::testing
