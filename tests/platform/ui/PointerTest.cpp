// Clicking the UI as a person would: the topmost raycast target takes the click, the nearest
// button above it decides, and pressing by role reports hidden and covered buttons.
#include "platform/ui/Pointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiBuild.h"

namespace ruvo::testing {
namespace {

using namespace ui;

// Sits on the same object as its button, so each button made by Hud has a count of its own and a
// click that lands on the wrong one shows up.
class Counter : public Component {
public:
    int clicks = 0;
    void OnClick() { ++clicks; }
};

// Hides or destroys an object when its button is clicked.
class Remover : public Component {
public:
    // Must be set before the first click, since OnClick dereferences it without a check.
    GameObject* target = nullptr;
    bool destroy = false;
    void OnClick() {
        if (destroy) engine().Destroy(*target);
        else target->SetActive(false);
    }
};

// The top-right corner button: pixels 1780..1900 × 20..140 on the 1920 × 1080 screen.
const Layout kCorner{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {120, 120}};
// 60 pixels in from the button's left and top edges: 1780 + 60 and 20 + 60, with y counted down
// from the top of the screen.
const Vec2 kCornerMiddle{1840.0f, 80.0f};

// An engine with one canvas, "hud", on a 1920 × 1080 screen.
struct Hud {
    // Declared before the canvas because members are initialised in this order and the canvas is
    // created in this engine.
    Engine engine;
    GameObject& canvas = CanvasObject(engine, "hud");

    // An object with an image and a button of `role`, whose clicks a Counter on it counts.
    Button& MakeButton(GameObject& parent, const char* name, ButtonRole role, const Layout& layout = kCorner) {
        // The image is what a click can hit; the button on the same object then receives it. The
        // Counter is subscribed here, so a test that adds handlers of its own gets them called in
        // addition to the count, unless it clears the list first.
        GameObject& o = UiObject(engine, name, parent, layout);
        o.AddComponent<Image>();
        auto& button = o.AddComponent<Button>();
        button.role = role;
        button.onClick.Subscribe(&o.AddComponent<Counter>(), &Counter::OnClick);
        return button;
    }
    // Puts the button straight under the canvas in the top-right corner, where kCornerMiddle hits
    // it.
    Button& MakeButton(ButtonRole role) { return MakeButton(canvas, "button", role); }
    // A plain image (no button) over the whole of `parent`'s rect.
    Image& MakePanel(GameObject& parent) { return UiObject(engine, "panel", parent, kFill).AddComponent<Image>(); }
};

// Works for buttons from MakeButton, as the Counter is dereferenced unchecked. On an object with a
// second Counter it reads the one MakeButton added.
int Clicks(const Button& button) { return button.gameObject().GetComponent<Counter>()->clicks; }

TEST(Pointer, AShownButtonIsPressedOnceAPress) {
    Hud hud;
    Button& pause = hud.MakeButton(ButtonRole::Pause);
    // The opposite corner: pixels 20..140 × 20..140, clear of the pause button, so neither covers
    // the other.
    Button& mute = hud.MakeButton(hud.canvas, "mute", ButtonRole::Mute, {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {120, 120}});

    // Two presses without a frame in between must both count: a press is complete when PressButton
    // returns and leaves nothing held down.
    EXPECT_EQ(PressButton(hud.engine, ButtonRole::Pause), PressResult::Pressed);
    EXPECT_EQ(Clicks(pause), 1);
    EXPECT_EQ(PressButton(hud.engine, ButtonRole::Pause), PressResult::Pressed);
    EXPECT_EQ(Clicks(pause), 2);
    EXPECT_EQ(Clicks(mute), 0);
    EXPECT_EQ(PressButton(hud.engine, ButtonRole::End), PressResult::NotShown) << "no button of that role";
    EXPECT_EQ(PressResultText(PressResult::Pressed, ButtonRole::Pause), "pressed");
}

// Covers the three outcomes of a click here: a target with a button on it or above it, a target
// without one, and no target at all.
TEST(Pointer, AClickGoesToTheTopmostTargetAndTheButtonAboveIt) {
    Hud hud;
    Button& pause = hud.MakeButton(ButtonRole::Pause);
    // Anchored at the bottom-left, it spans pixels 0..400 × 780..1080, away from the button. It
    // has no button on itself or on the canvas above it.
    Image& panel = UiObject(hud.engine, "panel", hud.canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300}}).AddComponent<Image>();
    // A label inside the button that catches clicks itself.
    GameObject& label = UiObject(hud.engine, "label", pause.gameObject(), {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}});
    Text& text = label.AddComponent<Text>();
    // Has to be switched on: a text lets clicks through by default, and the click would land on
    // the button's image behind it.
    text.raycastTarget = true;

    // The middle of the button lies outside the label, which covers pixels 1790..1810 × 110..130,
    // so the image itself is the target.
    ClickResult hit = Click(hud.engine, kCornerMiddle);
    EXPECT_EQ(hit.outcome, ClickResult::Outcome::Clicked);
    EXPECT_EQ(hit.target.Get(), pause.gameObject().GetComponent<Image>());
    EXPECT_EQ(hit.button.Get(), &pause);
    EXPECT_EQ(Clicks(pause), 1);

    hit = Click(hud.engine, {1800.0f, 115.0f});  // on the label: 10..30 up from the button's bottom
    EXPECT_EQ(hit.target.Get(), &text);
    EXPECT_EQ(hit.button.Get(), &pause) << "the button above the label";
    EXPECT_EQ(Clicks(pause), 2);

    hit = Click(hud.engine, {100.0f, 1000.0f});
    EXPECT_EQ(hit.outcome, ClickResult::Outcome::NoButton);
    EXPECT_EQ(hit.target.Get(), &panel);
    EXPECT_FALSE(hit.button);

    // The middle of the screen holds no target, the second point is off the screen, and NaN
    // compares false with every edge. All three must leave both handles empty, not just the
    // button.
    for (const Vec2 nowhere : {Vec2(960.0f, 540.0f), Vec2(-1.0f, -1.0f), Vec2(std::numeric_limits<float>::quiet_NaN(), 80.0f)}) {
        hit = Click(hud.engine, nowhere);
        EXPECT_EQ(hit.outcome, ClickResult::Outcome::Missed);
        EXPECT_FALSE(hit.target);
    }
    EXPECT_EQ(Clicks(pause), 2);
}

// The inner button is a child of the outer one, which fills the canvas, so both lie under the
// corner point. The search upwards from the target stops at the first button it meets, even one
// that can't be used.
TEST(Pointer, TheNearestButtonAboveTheTargetDecides) {
    Hud hud;
    Button& outer = hud.MakeButton(hud.canvas, "outer", ButtonRole::End, kFill);
    Button& inner = hud.MakeButton(outer.gameObject(), "inner", ButtonRole::None);
    inner.interactable = false;

    const ClickResult hit = Click(hud.engine, kCornerMiddle);
    EXPECT_EQ(hit.outcome, ClickResult::Outcome::NotInteractable);
    EXPECT_EQ(hit.button.Get(), &inner);
    EXPECT_EQ(Clicks(outer), 0) << "an inert inner button does not pass the click on";
    // This point is outside the inner button, so the outer one takes the click. It shows that the
    // zero above came from the inner button and not from a dead outer one.
    EXPECT_EQ(Click(hud.engine, {10.0f, 10.0f}).outcome, ClickResult::Outcome::Clicked);
    EXPECT_EQ(Clicks(outer), 1);
}

// Both ways in must agree for a hidden button: pressing by role reports it as not shown, and a
// click at its place does not reach it.
TEST(Pointer, AHiddenButtonIsNotShownAndIgnoresClicks) {
    struct Case {
        const char* what;
        std::function<void(Hud&, Button&)> hide;
    };
    // Hiding may happen at the button, at an object above it or at the canvas component. Detaching
    // the group leaves the button active but with no canvas over it. A destroyed object counts as
    // gone at once, although no frame has run since.
    const std::vector<Case> cases = {
        {"its object inactive", [](Hud&, Button& b) { b.gameObject().SetActive(false); }},
        {"a parent inactive", [](Hud&, Button& b) { b.transform().Parent()->gameObject().SetActive(false); }},
        {"the canvas inactive", [](Hud& h, Button&) { h.canvas.SetActive(false); }},
        {"the canvas disabled", [](Hud& h, Button&) { h.canvas.GetComponent<Canvas>()->SetEnabled(false); }},
        {"under no canvas", [](Hud&, Button& b) { b.transform().Parent()->SetParent(nullptr); }},
        {"destroyed this frame", [](Hud& h, Button& b) { h.engine.Destroy(b.gameObject()); }},
    };
    for (const Case& c : cases) {
        Hud hud;
        // A level between canvas and button, so that hiding or detaching the parent is a different
        // case from hiding the canvas.
        GameObject& group = UiObject(hud.engine, "group", hud.canvas, kFill);
        Button& pause = hud.MakeButton(group, "pause", ButtonRole::Pause);
        c.hide(hud, pause);
        EXPECT_EQ(PressButton(hud.engine, ButtonRole::Pause), PressResult::NotShown) << c.what;
        // Rules out a click and leaves open which of the other outcomes is given.
        EXPECT_NE(Click(hud.engine, kCornerMiddle).outcome, ClickResult::Outcome::Clicked) << c.what;
        // The count can still be read after Destroy because no frame has run since; a Frame call
        // before this line would leave the reference dangling.
        EXPECT_EQ(Clicks(pause), 0) << c.what;
    }
    EXPECT_EQ(PressResultText(PressResult::NotShown, ButtonRole::Pause), "no pause button is shown");
}

// A button that is shown but can't take the click is Covered, not NotShown, whether something lies
// over it or it is inert itself. The cases also pin down the stacking: higher canvas order first,
// then the later canvas, then the later sibling.
TEST(Pointer, AButtonUnderSomethingElseOrInertIsCovered) {
    struct Case {
        const char* what;
        std::function<void(Hud&, Button&)> setUp;
        PressResult result;
    };
    // What counts is whether the thing on top catches clicks, not whether it can be seen: a panel
    // with alpha 0 still covers, while a visible text or a panel with raycastTarget off does not.
    // Hidden and disabled panels drop out altogether.
    const std::vector<Case> cases = {
        {"not interactable", [](Hud&, Button& b) { b.interactable = false; }, PressResult::Covered},
        {"disabled", [](Hud&, Button& b) { b.SetEnabled(false); }, PressResult::Covered},
        {"a later sibling over it", [](Hud& h, Button&) { h.MakePanel(h.canvas); }, PressResult::Covered},
        {"a higher canvas's panel", [](Hud& h, Button&) { h.MakePanel(CanvasObject(h.engine, "popup", 1)); },
         PressResult::Covered},
        {"an equal canvas made later", [](Hud& h, Button&) { h.MakePanel(CanvasObject(h.engine, "popup", 0)); },
         PressResult::Covered},
        {"a transparent panel", [](Hud& h, Button&) { h.MakePanel(h.canvas).color = Color{1, 1, 1, 0}; }, PressResult::Covered},
        {"another button over it", [](Hud& h, Button&) { h.MakeButton(h.canvas, "other", ButtonRole::None, kFill); },
         PressResult::Covered},
        {"a lower canvas's panel", [](Hud& h, Button&) { h.MakePanel(CanvasObject(h.engine, "backdrop", -1)); },
         PressResult::Pressed},
        {"an earlier sibling under it",
         [](Hud& h, Button& b) {
             // The panel is created after the button and would cover it. Detaching the button and
             // attaching it again makes it the last child of the canvas, which leaves the panel as
             // the earlier sibling below.
             h.MakePanel(h.canvas);
             b.transform().SetParent(nullptr);
             b.transform().SetParent(&h.canvas.transform());
         },
         PressResult::Pressed},
        {"a panel letting clicks through", [](Hud& h, Button&) { h.MakePanel(h.canvas).raycastTarget = false; },
         PressResult::Pressed},
        {"a text over it", [](Hud& h, Button&) { UiObject(h.engine, "text", h.canvas, kFill).AddComponent<Text>().text = "Hi"; },
         PressResult::Pressed},
        {"a hidden panel", [](Hud& h, Button&) { h.MakePanel(h.canvas).gameObject().SetActive(false); }, PressResult::Pressed},
        {"a disabled panel", [](Hud& h, Button&) { h.MakePanel(h.canvas).SetEnabled(false); }, PressResult::Pressed},
    };
    for (const Case& c : cases) {
        Hud hud;
        Button& pause = hud.MakeButton(ButtonRole::Pause);
        c.setUp(hud, pause);
        EXPECT_EQ(PressButton(hud.engine, ButtonRole::Pause), c.result) << c.what;
        // The count is checked beside the result, so a button reported as covered must not have
        // run its handlers either.
        EXPECT_EQ(Clicks(pause), c.result == PressResult::Pressed ? 1 : 0) << c.what;
    }
    EXPECT_EQ(PressResultText(PressResult::Covered, ButtonRole::Redo), "the redo button is covered");
}

// With two buttons of one role, the earlier one wins as long as a click can reach it; if it is
// covered, the search goes on to the next instead of reporting Covered.
TEST(Pointer, TheFirstButtonOfTheRoleThatTheClickReachesIsPressed) {
    Hud hud;
    // Spans pixels 0..100 × 980..1080 at the bottom-left, while the second sits in the top-right
    // corner, so one panel can cover one without the other.
    Button& first = hud.MakeButton(hud.canvas, "first", ButtonRole::Back, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    Button& second = hud.MakeButton(ButtonRole::Back);
    EXPECT_EQ(PressButton(hud.engine, ButtonRole::Back), PressResult::Pressed);
    EXPECT_EQ(Clicks(first), 1);
    EXPECT_EQ(Clicks(second), 0) << "only one button per press";

    // A panel over the first only.
    UiObject(hud.engine, "cover", hud.canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}}).AddComponent<Image>();
    // The cover reaches 200 units from the bottom-left corner, over the whole of the first button.
    // Its count therefore stays at 1 and the second button gets this press.
    EXPECT_EQ(PressButton(hud.engine, ButtonRole::Back), PressResult::Pressed);
    EXPECT_EQ(Clicks(first), 1);
    EXPECT_EQ(Clicks(second), 1);
}

// Checks two things at once: Clear drops the Counter from MakeButton, and subscribing the same
// object and method twice keeps one entry. Without the second rule the fresh count would be 2.
TEST(Pointer, AClickListClearedBeforeAHandlerIsAddedHoldsThatOneHandler) {
    Hud hud;
    Button& redo = hud.MakeButton(ButtonRole::Redo);
    auto& fresh = redo.gameObject().AddComponent<Counter>();
    redo.onClick.Clear();
    redo.onClick.Subscribe(&fresh, &Counter::OnClick);
    redo.onClick.Subscribe(&fresh, &Counter::OnClick);

    EXPECT_EQ(PressButton(hud.engine, ButtonRole::Redo), PressResult::Pressed);
    EXPECT_EQ(Clicks(redo), 0) << "the handler from before the clear is gone";
    EXPECT_EQ(fresh.clicks, 1);
}

// The handler removes the menu that holds its own button, while that button's click is still being
// delivered. The press must finish without touching what has gone, both when the menu is hidden
// and when it is destroyed.
TEST(Pointer, AHandlerThatHidesOrDestroysItsOwnScreenEndsThePressCleanly) {
    for (const bool destroy : {false, true}) {
        Hud hud;
        GameObject& menu = UiObject(hud.engine, "menu", hud.canvas, kFill);
        Button& play = hud.MakeButton(menu, "play", ButtonRole::Play);
        // The Remover sits on the button, under its own target, so destroying the menu takes the
        // running handler's object along.
        auto& remover = play.gameObject().AddComponent<Remover>();
        remover.target = &menu;
        remover.destroy = destroy;
        play.onClick.Subscribe(&remover, &Remover::OnClick);

        // The result tells that the click was delivered, not that the button still exists
        // afterwards.
        EXPECT_EQ(PressButton(hud.engine, ButtonRole::Play), PressResult::Pressed) << destroy;
        // Asked again before any frame has run: a destroyed menu already counts as not shown.
        EXPECT_EQ(PressButton(hud.engine, ButtonRole::Play), PressResult::NotShown) << destroy;
        // Lets the destruction go through, so the last check runs against a tree without the menu.
        // The references play, menu and remover are not used after this when destroy is set.
        hud.engine.Frame(1.0 / 60);
        EXPECT_EQ(PressButton(hud.engine, ButtonRole::Play), PressResult::NotShown) << destroy;
    }
}

// At half scale the corner button covers pixels 890..950 × 10..70. The old middle, 1840 across, is
// off a screen 960 wide, and half of it, (920, 40), is the new middle.
TEST(Pointer, ClicksFollowTheCanvasScale) {
    Hud hud;
    hud.engine.screen().SetSize(960, 540);  // half the reference: half a pixel per canvas unit
    Button& pause = hud.MakeButton(ButtonRole::Pause);
    EXPECT_EQ(Click(hud.engine, kCornerMiddle).outcome, ClickResult::Outcome::Missed);
    EXPECT_EQ(Click(hud.engine, 0.5f * kCornerMiddle).outcome, ClickResult::Outcome::Clicked);
    EXPECT_EQ(PressButton(hud.engine, ButtonRole::Pause), PressResult::Pressed);
    // One from the direct click and one from the press by role, so both use the same scaled rect.
    EXPECT_EQ(Clicks(pause), 2);
}

TEST(ButtonRole, NamesReadBackAndUnknownNamesAreRefused) {
    for (const ButtonRole role : {ButtonRole::None, ButtonRole::Play, ButtonRole::Pause, ButtonRole::Mute, ButtonRole::End,
                                  ButtonRole::Redo, ButtonRole::Back})
        EXPECT_EQ(ParseButtonRole(ButtonRoleName(role)), role) << ButtonRoleName(role);
    EXPECT_EQ(ButtonRoleName(ButtonRole::Mute), "mute");
    // Names must match exactly: a capital or a trailing space is refused, not trimmed or folded.
    // The refusal is nullopt and not the None role, which has a name of its own that reads back.
    for (const char* unknown : {"", "Pause", "pause ", "stop"}) EXPECT_EQ(ParseButtonRole(unknown), std::nullopt) << unknown;
}

}  // namespace
}  // namespace ruvo::testing
