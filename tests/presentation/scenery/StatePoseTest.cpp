// StatePose: an animator state shown as a move, turn, scale, fade or picture of the object, its
// rest put back when the state is over; only the parts a pose has curves or a picture for are
// ever written, and nothing that is not a number reaches the transform. Then the ready-made
// poses.
#include "presentation/scenery/StatePose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Art.h"
#include "presentation/scenery/Poses.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

using Kind = AnimatorCondition::Kind;
using Type = AnimatorParameter::Type;

// Idle (default, looping); "shake" from any state plays Shake (0.5 s) back to Idle; "vanish"
// plays Vanish (0.4 s), which holds its end; "pop" plays Pop (0 s), held.
std::shared_ptr<const AnimatorController> CardController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"shake", Type::Trigger}, {"vanish", Type::Trigger}, {"pop", Type::Trigger}};
    AnimatorLayer base;
    // A state reads: name, length in seconds, whether it loops, and the state that follows. An
    // empty follower means the state stays at its end.
    base.states = {{"Idle", 1.0f, true, ""}, {"Shake", 0.5f, false, "Idle"}, {"Vanish", 0.4f, false, ""}, {"Pop", 0.0f, false, ""}};
    base.defaultState = "Idle";
    // An empty source name means from any state, the same state included. That is what lets a
    // second "vanish" restart Vanish in a test below.
    base.transitions = {{"", "Shake", {{Kind::Trigger, "shake"}}},
                        {"", "Vanish", {{Kind::Trigger, "vanish"}}},
                        {"", "Pop", {{Kind::Trigger, "pop"}}}};
    c->layers = {base};
    return c;
}

// Poses whose values are easy to predict: straight lines over the state's time.
Pose TurnPose() {
    Pose pose;
    pose.degrees = AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 20.0f);  // 40° a second
    return pose;
}
Pose ShrinkPose() {
    Pose pose;
    // The factor falls from 1 to 0 in 0.4 s, that is 2.5 a second: 0.75 after 0.1 s.
    pose.scale = AnimationCurve::Linear(0.0f, 1.0f, 0.4f, 0.0f);
    return pose;
}

// The rest is unlike a fresh transform in position, scale and turn. A pose that wrote its values
// outright instead of applying them to the rest would show at once.
constexpr Vec3 kRestPosition{2.0f, 3.0f, -1.0f};
constexpr Vec3 kRestScale{2.0f, 2.0f, 1.0f};
const Quat kRestRotation = math::Euler({0.0f, 0.0f, 30.0f});

// A card with an animator and poses for Shake and Vanish; Idle and Pop have none. Tests fire a
// trigger, run frames of 1/60 s and look at the transform. The frame that enters a state shows it
// at time 0, so n frames after a trigger show (n - 1) / 60 s.
struct Card {
    Engine engine;
    std::vector<std::string> warnings;
    GameObject& object = engine.CreateObject("Card");
    // The animator must be added before the pose. Updates run in creation order, so this way the
    // pose sees a new state in the same frame; the other order is one frame late.
    Animator& animator = object.AddComponent<Animator>(CardController());
    StatePose& pose = object.AddComponent<StatePose>();

    Card() {
        engine.log().SetSink([this](LogLevel, std::string_view line) { warnings.emplace_back(line); });
        object.transform().SetLocalPosition(kRestPosition);
        object.transform().SetLocalRotation(kRestRotation);
        object.transform().SetLocalScale(kRestScale);
        pose.SetPose("Shake", TurnPose());
        pose.SetPose("Vanish", ShrinkPose());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    Transform& t() { return object.transform(); }
    // The turn about z the object has on top of its rest rotation, degrees.
    float ExtraDegrees() {
        // Taking the rest rotation off from the left leaves the turn the pose added after it.
        const Vec3 e = math::EulerAngles(glm::inverse(kRestRotation) * t().LocalRotation());
        // Angles above 180 are brought below zero, so a small turn the other way reads as -10 and
        // not 350.
        return e.z > 180.0f ? e.z - 360.0f : e.z;
    }
    void ExpectAtRest() {
        // Exact comparisons: the rest is put back as it was stored. Undoing the pose by
        // calculation would leave rounding errors that grow with each state.
        EXPECT_EQ(t().LocalPosition(), kRestPosition);
        EXPECT_EQ(t().LocalScale(), kRestScale);
        EXPECT_EQ(t().LocalRotation(), kRestRotation);
    }
};

TEST(StatePose, ShowsAStateFromTheFrameItIsEnteredAndPutsTheRestBackWhenItEnds) {
    Card card;
    card.Frames(3);
    card.ExpectAtRest();

    card.animator.SetTrigger("shake");
    card.Frames(1);
    ASSERT_TRUE(card.animator.IsInState("Shake"));
    EXPECT_NEAR(card.ExtraDegrees(), 0.0f, 1e-3f) << "entered at time 0, in this frame";
    card.Frames(6);
    EXPECT_NEAR(card.ExtraDegrees(), 4.0f, 0.05f) << "0.1 s at 40° a second, after the rest turn";
    EXPECT_EQ(card.t().LocalPosition(), kRestPosition);
    EXPECT_EQ(card.t().LocalScale(), kRestScale);

    // 36 frames after entry are 0.6 s, past Shake's 0.5 s, so the animator has gone back to Idle
    // by itself.
    card.Frames(30);
    ASSERT_TRUE(card.animator.IsInState("Idle"));
    card.ExpectAtRest();

    // The next shake starts from wherever the game has turned the card since.
    const Quat turned = math::Euler({0.0f, 0.0f, 90.0f});
    card.t().SetLocalRotation(turned);
    card.animator.SetTrigger("shake");
    // The first of the ten frames enters the state and nine follow: 0.15 s at 40° a second is 6°,
    // on top of the new 90°.
    card.Frames(10);
    EXPECT_NEAR(math::EulerAngles(card.t().LocalRotation()).z, 96.0f, 0.05f);
    card.Frames(30);
    EXPECT_EQ(card.t().LocalRotation(), turned);
}

TEST(StatePose, WritesOnlyThePartsItsPoseHasCurvesForSoGameCodeKeepsTheRest) {
    Card card;
    // Outside any posed state the object is the game's.
    card.Frames(1);
    // Set while no pose is showing and after the object woke, so the rest has to be taken on
    // entering a state and not once at the start.
    card.t().SetLocalScale({3.0f, 3.0f, 1.0f});
    card.Frames(2);
    EXPECT_EQ(card.t().LocalScale(), Vec3(3.0f, 3.0f, 1.0f));

    // Vanish scales only: a move and a turn during it stay, and its end restores the scale it
    // started from, not the scale at wake.
    card.animator.SetTrigger("vanish");
    card.Frames(7);
    // Six frames after entry are 0.1 s of 0.4 s, so the factor is 0.75 and the scale 3 × 0.75 =
    // 2.25.
    EXPECT_NEAR(card.t().LocalScale().x, 3.0f * 0.75f, 0.02f);
    // The game moves and turns the card in the middle of the state. The pose may not write either
    // back, neither while it runs nor when it ends.
    card.t().SetLocalPosition({-4.0f, 1.0f, 0.0f});
    card.t().SetLocalRotation(math::Euler({0.0f, 0.0f, 90.0f}));
    card.Frames(40);
    EXPECT_EQ(card.t().LocalScale(), Vec3(0.0f)) << "Vanish holds its end";
    EXPECT_EQ(card.t().LocalPosition(), Vec3(-4.0f, 1.0f, 0.0f));
    EXPECT_EQ(card.t().LocalRotation(), math::Euler({0.0f, 0.0f, 90.0f}));

    // Vanish has no follower and would hold its end for good, so the test leaves it by name.
    card.animator.Play("Idle");
    card.Frames(1);
    EXPECT_EQ(card.t().LocalScale(), Vec3(3.0f, 3.0f, 1.0f));
    EXPECT_EQ(card.t().LocalPosition(), Vec3(-4.0f, 1.0f, 0.0f));
}

TEST(StatePose, APoseFollowingAnotherPutsBackWhatTheNewOneLeavesOut) {
    Card card;
    card.animator.SetTrigger("shake");
    card.Frames(10);
    ASSERT_GT(card.ExtraDegrees(), 2.0f);
    // Shake is cut short at about 6°. The new pose has no turn curve, so nothing would ever
    // overwrite that angle if the change of state did not put the rest back first.
    card.animator.SetTrigger("vanish");
    card.Frames(1);
    ASSERT_TRUE(card.animator.IsInState("Vanish"));
    EXPECT_EQ(card.t().LocalRotation(), kRestRotation) << "the turn is undone as Vanish takes over";
    EXPECT_EQ(card.t().LocalScale(), kRestScale) << "Vanish at its time 0";
    card.Frames(6);
    EXPECT_LT(card.t().LocalScale().x, kRestScale.x);

    // Restarting the same state keeps the rest it took the first time.
    card.animator.SetTrigger("vanish");
    card.Frames(1);
    EXPECT_EQ(card.t().LocalScale(), kRestScale);
}

TEST(StatePose, MovesByTheOffsetInTheParentsFrameKeepingZ) {
    Card card;
    Pose hop;
    // x is offset from the very first moment, while y climbs at 2 units a second.
    hop.x = AnimationCurve::Constant(0.0f, 1.0f, -0.5f);
    hop.y = AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    card.pose.SetPose("Shake", hop);  // replaces the turn
    card.animator.SetTrigger("shake");
    card.Frames(16);
    // 15 frames after entry are 0.25 s, so y has risen by 0.5 and x is 2 - 0.5 = 1.5. The card's
    // own turn of 30° and its scale of 2 do not bend or stretch the offset.
    const Vec3 at = card.t().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, kRestPosition.x - 0.5f);
    EXPECT_NEAR(at.y, kRestPosition.y + 0.5f, 0.02f);
    EXPECT_EQ(at.z, kRestPosition.z);
    EXPECT_EQ(card.t().LocalRotation(), kRestRotation) << "the replaced pose turns nothing";
    card.Frames(20);
    card.ExpectAtRest();
}

TEST(StatePose, FadesTheRenderersOfTheObjectAndItsChildrenAndRestoresTheirColours) {
    Card card;
    auto& own = card.object.AddComponent<SpriteRenderer>();
    // An alpha below 1 shows that the curve multiplies the renderer's own alpha: halfway through
    // the fade 0.8 × 0.5 = 0.4, where plain replacement would give 0.5.
    own.color = Color::Hex(0xFF8000, 0.8f);
    GameObject& face = card.engine.CreateObject("Face", &card.t());
    auto& faceRenderer = face.AddComponent<SpriteRenderer>();
    faceRenderer.color = Color::Hex(0x2060C0);
    // The icon hangs below the face, so the fade has to reach grandchildren and not just direct
    // children.
    GameObject& hidden = card.engine.CreateObject("Icon", &face.transform());
    auto& hiddenRenderer = hidden.AddComponent<SpriteRenderer>();
    hidden.SetActive(false);  // faded too, so it matches once shown
    GameObject& doomed = card.engine.CreateObject("Glow", &card.t());
    doomed.AddComponent<SpriteRenderer>();

    Pose fade;
    fade.alpha = AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f);
    card.pose.SetPose("Shake", fade);
    card.animator.SetTrigger("shake");
    card.Frames(16);
    EXPECT_NEAR(own.color.a, 0.4f, 0.01f);
    EXPECT_EQ(own.color.WithAlpha(1.0f), Color::Hex(0xFF8000)) << "only the alpha changes";
    EXPECT_NEAR(faceRenderer.color.a, 0.5f, 0.01f);
    EXPECT_NEAR(hiddenRenderer.color.a, 0.5f, 0.01f);
    // This renderer goes away while the fade still runs. Both the next fading step and the restore
    // at the end must pass over it.
    card.engine.Destroy(doomed);
    card.Frames(1);

    card.Frames(20);
    ASSERT_TRUE(card.animator.IsInState("Idle"));
    EXPECT_EQ(own.color, Color::Hex(0xFF8000, 0.8f));
    EXPECT_EQ(faceRenderer.color, Color::Hex(0x2060C0));
    EXPECT_EQ(hiddenRenderer.color, Color::White());

    // A multiplier beyond 0..1 is held to it.
    Pose flare;
    // The factor 3 counts as 1, so the renderer keeps its own 0.8 and does not become brighter
    // than it was.
    flare.alpha = AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
    card.pose.SetPose("Shake", flare);
    card.animator.SetTrigger("shake");
    card.Frames(2);
    EXPECT_FLOAT_EQ(own.color.a, 0.8f);
}

// The pictures are empty because they are told apart by address alone.
const Art kStanding{"standing", {}}, kCheering{"cheering", {}}, kSad{"sad", {}}, kRepainted{"repainted", {}};

TEST(StatePose, ShowsAPosesPictureOnItsOwnRendererAndPutsThePictureBeforeBack) {
    Card card;
    auto& own = card.object.AddComponent<SpriteRenderer>();
    own.sprite = &kStanding;
    GameObject& face = card.engine.CreateObject("Face", &card.t());
    auto& faceRenderer = face.AddComponent<SpriteRenderer>();
    faceRenderer.sprite = &kStanding;
    // The first pose has both a turn and a picture, the second a picture only, so the change
    // between them must undo the turn while the picture goes straight to the new one.
    Pose cheer = TurnPose();
    cheer.picture = &kCheering;
    card.pose.SetPose("Shake", cheer);
    Pose sad;
    sad.picture = &kSad;
    card.pose.SetPose("Vanish", sad);

    card.animator.SetTrigger("shake");
    card.Frames(1);
    EXPECT_EQ(own.sprite, &kCheering) << "from the frame the state is entered";
    EXPECT_EQ(faceRenderer.sprite, &kStanding) << "only the object's own renderer";
    card.Frames(40);
    ASSERT_TRUE(card.animator.IsInState("Idle"));
    EXPECT_EQ(own.sprite, &kStanding);

    // One pictured state straight after another: the rest is still the picture before both.
    card.animator.SetTrigger("shake");
    card.Frames(5);
    // If the rest were taken afresh here it would be the cheering picture, and Idle would then
    // show that instead of the standing one.
    card.animator.SetTrigger("vanish");
    card.Frames(1);
    EXPECT_EQ(own.sprite, &kSad);
    EXPECT_EQ(card.t().LocalRotation(), kRestRotation) << "the turn is the shake's alone";
    card.animator.Play("Idle");
    card.Frames(1);
    EXPECT_EQ(own.sprite, &kStanding);

    // Outside pictured states the picture is the game's, and it is what comes back next time.
    own.sprite = &kRepainted;
    card.Frames(3);
    EXPECT_EQ(own.sprite, &kRepainted);
    card.animator.SetTrigger("shake");
    card.Frames(2);
    EXPECT_EQ(own.sprite, &kCheering);
    // No frame runs between this call and the check: disabling must do the restoring itself, as
    // the component gets no more updates.
    card.pose.SetEnabled(false);
    EXPECT_EQ(own.sprite, &kRepainted) << "disabling puts it back at once";
}

TEST(StatePose, APoseWithoutAPictureLeavesTheSpriteToTheGame) {
    Card card;  // its poses turn and scale only
    auto& own = card.object.AddComponent<SpriteRenderer>();
    own.sprite = &kStanding;
    card.animator.SetTrigger("shake");
    card.Frames(3);
    EXPECT_EQ(own.sprite, &kStanding);
    // A pose without a picture must not remember one either. Restoring the sprite at the end would
    // wipe out this change.
    own.sprite = &kRepainted;
    card.Frames(40);
    EXPECT_EQ(own.sprite, &kRepainted) << "a change made during the state is not undone";
}

TEST(StatePose, APictureWithoutARendererIsSkippedUntilOneIsAdded) {
    Card card;
    Pose cheer;
    cheer.picture = &kCheering;
    card.pose.SetPose("Shake", cheer);
    card.animator.SetTrigger("shake");
    card.Frames(3);  // nothing to show it on

    auto& own = card.object.AddComponent<SpriteRenderer>();
    // The renderer turns up in the middle of the state, so its picture has to be remembered when
    // the pose first writes to it. At the entry of the state there was nothing to remember.
    own.sprite = &kStanding;
    card.Frames(1);
    EXPECT_EQ(own.sprite, &kCheering);
    card.Frames(40);
    ASSERT_TRUE(card.animator.IsInState("Idle"));
    EXPECT_EQ(own.sprite, &kStanding);
}

TEST(StatePose, DisablingItPutsTheRestBackAndEnablingShowsTheStateAgain) {
    Card card;
    card.animator.SetTrigger("vanish");
    // 29 frames after entry are about 0.48 s, past Vanish's 0.4 s, so the card is held at scale 0.
    card.Frames(30);
    ASSERT_EQ(card.t().LocalScale(), Vec3(0.0f));
    card.pose.SetEnabled(false);
    card.ExpectAtRest();
    card.Frames(2);
    card.ExpectAtRest();
    // The animator was not disabled and is still in Vanish. The pose picks up the state as it
    // stands, at its end, without playing it again.
    card.pose.SetEnabled(true);
    card.Frames(1);
    EXPECT_EQ(card.t().LocalScale(), Vec3(0.0f));
}

TEST(StatePose, AnAnimatorCreatedAfterItIsShownOneFrameLate) {
    // LateUpdate runs in creation order: the pose reads the state before this frame's step.
    Engine engine;
    GameObject& body = engine.CreateObject("Body");
    auto& pose = body.AddComponent<StatePose>();
    pose.SetPose("Shake", TurnPose());
    GameObject& brain = engine.CreateObject("Brain");
    auto& animator = brain.AddComponent<Animator>(CardController());
    // The pose was added to an object without an animator, so it is told here which one to follow.
    pose.animator = animator;

    animator.SetTrigger("shake");
    engine.Frame(1.0 / 60);
    ASSERT_TRUE(animator.IsInState("Shake"));
    EXPECT_EQ(body.transform().LocalRotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f)) << "still Idle when it looked";
    for (int i = 0; i < 6; ++i) engine.Frame(1.0 / 60);
    // The animator has run six steps since entry, but the pose saw it before the last one: 4° less
    // one frame's 40 / 60, about 3.33°.
    EXPECT_NEAR(math::EulerAngles(body.transform().LocalRotation()).z, 4.0f - 40.0f / 60.0f, 0.05f);
}

TEST(StatePose, ValuesThatOverflowNeverReachTheTransform) {
    Card card;
    // A float ends near 3.4e38. The rest is still finite, but 3e38 + 3e38, or 3e38 times the scale
    // factor, overflows to infinity.
    card.t().SetLocalPosition({3e38f, 0.0f, 0.0f});
    card.t().SetLocalScale({3e38f, 1.0f, 1.0f});
    Pose wild;
    wild.x = AnimationCurve::Constant(0.0f, 1.0f, 3e38f);
    wild.scale = AnimationCurve::Constant(0.0f, 1.0f, 3e38f);
    wild.degrees = AnimationCurve::Constant(0.0f, 1.0f, 3e38f);
    // Keys that are not numbers are dropped by the curve: this one has none left.
    wild.alpha = AnimationCurve({{0.0f, kNaN, 0.0f, 0.0f}, {kInf, 1.0f, 0.0f, 0.0f}});
    card.pose.SetPose("Shake", wild);
    card.animator.SetTrigger("shake");
    card.Frames(5);
    EXPECT_TRUE(math::IsFinite(card.t().LocalPosition()));
    EXPECT_TRUE(math::IsFinite(card.t().LocalScale()));
    const Quat q = card.t().LocalRotation();
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    card.Frames(30);
    // The rest itself is a valid, if huge, value and must come back exactly, even though the pose
    // on top of it could not be shown.
    EXPECT_EQ(card.t().LocalPosition(), Vec3(3e38f, 0.0f, 0.0f));
    EXPECT_EQ(card.t().LocalScale(), Vec3(3e38f, 1.0f, 1.0f));
}

TEST(StatePose, MissingPiecesLeaveTheObjectAtRest) {
    // The animator followed lives on a child, so destroying it leaves the posed object.
    struct Case {
        const char* what;
        void (*breakIt)(Card&, Animator&);
    };
    const Case cases[] = {
        {"the animator destroyed mid-pose", [](Card& c, Animator& a) { c.engine.Destroy(a.gameObject()); }},
        {"the animator's controller taken away", [](Card&, Animator& a) { a.SetController(nullptr); }},
        {"the pose replaced by an empty one", [](Card& c, Animator&) { c.pose.SetPose("Vanish", Pose{}); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Card card;
        // The card's own animator loses its controller, so the one on the child is the only one
        // with states to play.
        card.animator.SetController(nullptr);
        GameObject& brain = card.engine.CreateObject("Brain", &card.t());
        auto& animator = brain.AddComponent<Animator>(CardController());
        card.pose.animator = animator;
        animator.SetTrigger("vanish");
        card.Frames(6);
        // Checks that the pose really shows before it is broken: after 5/60 s the factor is about
        // 0.79. Otherwise a card that never moved would pass.
        ASSERT_LT(card.t().LocalScale().x, kRestScale.x);
        each.breakIt(card, animator);
        // The child's animator was created after the pose, so what happens to it may show a frame
        // late; two frames cover that.
        card.Frames(2);
        card.ExpectAtRest();
    }
}

TEST(StatePose, RefusesAPoseWithoutAStateName) {
    Card card;
    // Transitions use the empty name for any state, so a pose under it would belong to no state.
    // It is refused with one warning, and the poses already set stay.
    card.pose.SetPose("", ShrinkPose());
    EXPECT_EQ(card.pose.FindPose(""), nullptr);
    ASSERT_EQ(card.warnings.size(), 1u);
    EXPECT_NE(card.warnings[0].find("state name"), std::string::npos);
    EXPECT_NE(card.pose.FindPose("Vanish"), nullptr);
    EXPECT_EQ(card.pose.FindPose("Unknown"), nullptr);
}

TEST(StatePose, AStateOfNoLengthShowsTheStartOfItsPose) {
    Card card;
    Pose pop;
    pop.scale = AnimationCurve::Linear(0.0f, 1.5f, 1.0f, 0.5f);
    card.pose.SetPose("Pop", pop);
    card.animator.SetTrigger("pop");
    card.Frames(5);
    // With a length of 0 the pose stays at time 0 however many frames pass. The curve gives 1.5
    // there, on all three axes: (2, 2, 1) becomes (3, 3, 1.5).
    EXPECT_EQ(card.t().LocalScale(), kRestScale * 1.5f);
}

// ---- The ready-made poses --------------------------------------------------------------------

struct Extremes {
    float low = 0.0f, high = 0.0f, end = 0.0f;
};
// The lowest and highest values over [0, seconds] and the value at `seconds`, sampled finely.
Extremes Sample(const AnimationCurve& curve, float seconds) {
    Extremes e{curve.Evaluate(0.0f), curve.Evaluate(0.0f), curve.Evaluate(seconds)};
    // 401 samples, both ends included. For 0.5 s they lie 1.25 ms apart, so a peak between two of
    // them is missed by very little.
    for (int i = 0; i <= 400; ++i) {
        const float v = curve.Evaluate(seconds * static_cast<float>(i) / 400.0f);
        e.low = std::min(e.low, v);
        e.high = std::max(e.high, v);
    }
    return e;
}

TEST(Poses, EachStartsAtRestAndMovesOnlyWhatItIsFor) {
    struct Case {
        const char* name;
        Pose pose;
        float seconds;
        bool moves, turns, scales;
    };
    const Case cases[] = {
        {"shake", poses::Shake(), poses::kShakeSeconds, false, true, false},
        {"vanish", poses::Vanish(), poses::kVanishSeconds, false, false, true},
        {"hop", poses::Hop(), poses::kHopSeconds, true, false, false},
        {"droop", poses::Droop(), poses::kDroopSeconds, true, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Pose& p = each.pose;
        // None of the four moves sideways or fades. Keys in these curves would make StatePose take
        // over x or alpha, which the game may be using.
        EXPECT_TRUE(p.x.keys().empty());
        EXPECT_EQ(!p.y.keys().empty(), each.moves);
        EXPECT_EQ(!p.degrees.keys().empty(), each.turns);
        EXPECT_EQ(!p.scale.keys().empty(), each.scales);
        EXPECT_TRUE(p.alpha.keys().empty());
        EXPECT_EQ(p.y.Evaluate(0.0f), 0.0f);
        EXPECT_EQ(p.degrees.Evaluate(0.0f), 0.0f);
        // An empty curve reads 0, as the two checks above rely on. That is rest for an offset or a
        // turn but not for a scale, whose rest is 1, so the scale is checked only where it has
        // keys.
        if (each.scales) {
            EXPECT_EQ(p.scale.Evaluate(0.0f), 1.0f);
        }
        for (const AnimationCurve* curve : {&p.y, &p.degrees, &p.scale})
            if (!curve->keys().empty()) {
                // A curve must be as long as its state: a shorter one would stand still at the
                // end, a longer one would be cut off before it settles.
                EXPECT_FLOAT_EQ(curve->Length(), each.seconds);
            }
    }
}

TEST(Poses, ShakeWobblesBothWaysUpToEightDegreesAndSettles) {
    const Extremes turn = Sample(poses::Shake().degrees, poses::kShakeSeconds);
    // The tolerance leaves room for curves that swing slightly past or short of 8° between their
    // keys.
    EXPECT_NEAR(turn.high, 8.0f, 0.3f);
    EXPECT_NEAR(turn.low, -8.0f, 0.3f);
    EXPECT_EQ(turn.end, 0.0f);
}

TEST(Poses, VanishPopsThenShrinksToNothingAndStaysThere) {
    const AnimationCurve scale = poses::Vanish().scale;
    const Extremes e = Sample(scale, poses::kVanishSeconds);
    EXPECT_GT(e.high, 1.05f);
    EXPECT_LT(e.high, 1.3f) << "a slight pop";
    // A curve that pops and then drops can swing below zero near its end, and a negative scale
    // would flip the card.
    EXPECT_GE(e.low, 0.0f) << "never a mirrored card";
    EXPECT_EQ(e.end, 0.0f);
    // Long after the last key the value is still 0, so a card that has vanished does not come back
    // while its state is held.
    EXPECT_EQ(scale.Evaluate(5.0f), 0.0f);
}

TEST(Poses, HopRisesFourTenthsAndLandsAndDroopSinksWithASlightTurnAndRecovers) {
    const Extremes hop = Sample(poses::Hop().y, poses::kHopSeconds);
    EXPECT_NEAR(hop.high, 0.4f, 0.02f);
    // The small allowance is for the curve's swing near the landing; the end itself must be
    // exactly 0, or the object would jump when the rest returns.
    EXPECT_GE(hop.low, -0.01f) << "never below the ground";
    EXPECT_EQ(hop.end, 0.0f);

    const Pose droop = poses::Droop();
    const Extremes sink = Sample(droop.y, poses::kDroopSeconds);
    EXPECT_NEAR(sink.low, -0.15f, 0.01f);
    EXPECT_LE(sink.high, 0.01f);
    EXPECT_EQ(sink.end, 0.0f);
    const Extremes turn = Sample(droop.degrees, poses::kDroopSeconds);
    // The droop may lean either way, so the larger of the two swings is taken: a low of -6 and a
    // high of 1 count as 6. It must lie between 2° and 12°, enough to be seen and still slight.
    EXPECT_LT(std::max(-turn.low, turn.high), 12.0f);
    EXPECT_GT(std::max(-turn.low, turn.high), 2.0f);
    EXPECT_EQ(turn.end, 0.0f);
}

}  // namespace
}  // namespace ruvo::testing
