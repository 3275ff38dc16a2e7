// The animator against bad input: unknown names, parameters of another type, non-finite values,
// bad layer indices and controllers whose names match nothing. Nothing changes, and each
// complaint is logged once.
#include <gtest/gtest.h>

#include <algorithm>

#include "AnimatorFixture.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Counts matching lines, not occurrences, so a line that holds the text twice adds one. Callers
// put the quotes into the text: "'Wn'" cannot match inside a longer quoted name.
std::size_t Mentions(const std::vector<std::string>& log, const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST_F(AnimatorTest, UnknownNamesAndWrongTypesChangeNothing) {
    animator.SetBool("nope", true);
    animator.SetFloat("nope", 1.0f);
    animator.SetTrigger("nope");
    EXPECT_FALSE(animator.GetBool("nope"));
    EXPECT_EQ(animator.GetFloat("nope"), 0.0f);
    EXPECT_FALSE(animator.IsTriggerSet("nope"));

    // Each setter reaches only its own type.
    animator.SetTrigger("inHurry");
    // A bool that took this 1.0f as true would fail the GetBool check below and also send Idle to
    // Hurry in the frames that follow.
    animator.SetFloat("inHurry", 1.0f);
    animator.SetBool("show", true);
    animator.SetBool("level", true);
    EXPECT_FALSE(animator.GetBool("inHurry"));
    EXPECT_FALSE(animator.IsTriggerSet("show"));
    EXPECT_FALSE(animator.GetBool("show"));
    EXPECT_EQ(animator.GetFloat("level"), 1.5f);
    // Reading through the wrong type gives that getter's zero value, the same answer as for an
    // unknown name.
    EXPECT_EQ(animator.GetFloat("inHurry"), 0.0f);

    // 1.5 is the default the HUD controller gives "level", so reading it back shows that each
    // non-finite value was refused, not clamped or stored.
    for (float bad : {kNaN, kInf, -kInf}) animator.SetFloat("level", bad);
    EXPECT_EQ(animator.GetFloat("level"), 1.5f);

    animator.Play("Nowhere");
    animator.Play("Win", 1);
    animator.Play("Win", -1);
    // The frames give a wrongly accepted call time to show: "show", "inHurry" or a level above 2
    // would each move the animator out of Idle.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // The HUD controller has one layer, index 0. Queries outside it answer false, an empty name or
    // 0 and do not fail.
    EXPECT_FALSE(animator.IsInState("Win", 1));
    EXPECT_EQ(animator.CurrentState(7), "");
    EXPECT_EQ(animator.NormalizedTime(-1), 0.0f);
    EXPECT_FALSE(log.empty());
}

TEST_F(AnimatorTest, ARepeatedBadCallIsLoggedOnce) {
    for (int i = 0; i < 50; ++i) {
        animator.SetBool("inHury", true);
        animator.Play("Wn");
        animator.SetFloat("level", kNaN);
        // Stepping between the calls shows that a complaint is remembered across frames, not just
        // within one.
        Frames(1);
    }
    EXPECT_EQ(Mentions(log, "'inHury'"), 1u);
    EXPECT_EQ(Mentions(log, "'Wn'"), 1u);
    EXPECT_EQ(Mentions(log, "'level'"), 1u);
    // Three bad calls repeated 50 times give three lines in total, so the frames themselves add
    // nothing to the log.
    EXPECT_EQ(log.size(), 3u);

    // A flood of different bad names stops being logged, and is still refused.
    for (int i = 0; i < 1000; ++i) animator.SetTrigger("t" + std::to_string(i));
    // The limit covers the whole log, including the three lines from above. The 1000 names all
    // differ, so remembering names already reported would not be enough to keep it short.
    EXPECT_LE(log.size(), 100u);
    EXPECT_FALSE(animator.IsTriggerSet("t999"));
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndBadOnesIgnored) {
    EXPECT_EQ(animator.GetLayerWeight(0), 1.0f);
    // Weights are held to 0..1. The infinities count as too large or too small and are clamped,
    // whereas NaN has no nearer end and is ignored further down.
    const struct {
        float given;
        float read;
    } cases[] = {{0.3f, 0.3f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {kInf, 1.0f}, {-kInf, 0.0f}};
    for (const auto& c : cases) {
        animator.SetLayerWeight(0, c.given);
        EXPECT_EQ(animator.GetLayerWeight(0), c.read) << c.given;
    }
    // A value that is neither the default nor a bound, so the read after the NaN call can tell
    // "kept" from "reset to 1" and "clamped to 0".
    animator.SetLayerWeight(0, 0.4f);
    animator.SetLayerWeight(0, kNaN);
    animator.SetLayerWeight(1, 0.5f);
    animator.SetLayerWeight(-1, 0.5f);
    EXPECT_EQ(animator.GetLayerWeight(0), 0.4f);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator.GetLayerWeight(-1), 0.0f);
    EXPECT_EQ(animator.layerCount(), 1);

    auto c = std::make_shared<AnimatorController>();
    // Weights written in a controller go through their own check: 3 is clamped to 1, and NaN, with
    // no earlier weight to keep, reads as 1.
    c->layers = {{"over", {}, "", {}, 3.0f}, {"nan", {}, "", {}, kNaN}, {"half", {}, "", {}, 0.5f}};
    animator.SetController(c);
    EXPECT_EQ(animator.GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(2), 0.5f);
    EXPECT_EQ(animator.CurrentState(0), "") << "a layer without states has none";
    // Nothing is checked after this frame: it only has to step three layers that have no state to
    // be in.
    Frames(1);
}

TEST_F(AnimatorTest, NamesInTheControllerThatMatchNothingAreLoggedAndNeverTakeEffect) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "broken";
    c->parameters = {{"go", Type::Trigger}, {"flag", Type::Bool}, {"x", Type::Float, kNaN}};
    AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"A", 0.5f, false, "Gone"}, {"B", kNaN, false, "A"}, {"C", -1.0f, true}};
    layer.defaultState = "Missing";
    // Each transition is broken in one way: an unknown target, an unknown source, a trigger read
    // as a bool, an unknown parameter and a NaN threshold. The lines below set "go" and raise "x",
    // so one that ignored its broken part could fire.
    layer.transitions = {{"A", "Nowhere", {{Kind::Trigger, "go"}}},
                         {"Elsewhere", "B", {{Kind::Trigger, "go"}}},
                         {"A", "B", {{Kind::If, "go"}}},        // a trigger read as a bool
                         {"A", "C", {{Kind::Trigger, "ghost"}}},
                         {"A", "B", {{Kind::Greater, "x", kNaN}}}};
    c->layers = {layer};

    // Built while the log is captured: a controller given at construction is reported on waking.
    Animator& broken = engine.CreateObject("broken display").AddComponent<Animator>(c);
    for (const char* name : {"'Missing'", "'Gone'", "'Nowhere'", "'Elsewhere'", "'ghost'", "state 'B'", "state 'C'",
                             "parameter 'x'", "a condition reads 'go'", "NaN threshold"})
        EXPECT_EQ(Mentions(log, name), 1u) << name;
    EXPECT_TRUE(broken.IsInState("A")) << "the first state stands in for the missing default";
    EXPECT_EQ(broken.GetFloat("x"), 0.0f);

    broken.SetTrigger("go");
    broken.SetFloat("x", 5.0f);
    Frames(1);
    EXPECT_TRUE(broken.IsInState("A")) << "no broken transition is taken";
    EXPECT_TRUE(broken.IsTriggerSet("go"));
    // With the frame above this makes 31 frames: 31/60 s over a length of 0.5 s is 62/60. Time
    // goes on counting past 1 although the state does not loop and has nowhere to go.
    Frames(30);
    EXPECT_TRUE(broken.IsInState("A")) << "A's next names nothing: it holds";
    EXPECT_NEAR(broken.NormalizedTime(), 62.0f / 60.0f, 1e-5f) << "31 frames in a state of 0.5 s";

    broken.Play("B");
    EXPECT_EQ(broken.NormalizedTime(), 1.0f) << "a NaN length counts as none";
    // B counts as ended from the moment it is entered, so this single step follows its next to A.
    Frames(1);
    EXPECT_TRUE(broken.IsInState("A"));

    const std::size_t lines = log.size();
    // The same controller is checked again here, and the complaints already made about it must not
    // be repeated.
    broken.SetController(c);
    EXPECT_EQ(log.size(), lines) << "already said";
}

}  // namespace
}  // namespace ruvo::testing
