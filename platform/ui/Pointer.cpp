/*
 * Finds what lies topmost at a pixel and hands the click to the nearest button at or above it.
 * Click starts from the pixel and records how far the click got; PressButton starts from a role,
 * takes the button's middle and raises onClick only if the same lookup there leads back to that
 * button. Both rebuild the paint order at each lookup, so they follow the current layout.
 */
#include "platform/ui/Pointer.h"

#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace ruvo::ui {

namespace {

// The topmost raycast target at `pixel`: the last painted that contains it.
Graphic* TopmostAt(const Engine& engine, Vec2 pixel) {
    const std::vector<detail::PlacedGraphic> painted = detail::PaintOrder(engine);
    // Walked backwards because later entries are painted over earlier ones. Graphics that are not
    // raycast targets, such as a Text by default, let the search go on to what lies beneath.
    for (auto it = painted.rbegin(); it != painted.rend(); ++it)
        if (it->graphic->raycastTarget && it->screenRect.Contains(pixel)) return it->graphic;
    return nullptr;
}

Button* ButtonOf(Graphic& target) { return target.gameObject().GetComponentInParent<Button>(); }

bool Pressable(const Button& button) { return button.IsActiveAndEnabled() && button.interactable; }

// On screen: active, under an active canvas (the nearest one above it), with a rect there.
bool Shown(Button& button, const Screen& screen, Vec2& middle) {
    GameObject& object = button.gameObject();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    detail::Placed placed;
    if (!object.ActiveInHierarchy() || !canvas || !canvas->IsActiveAndEnabled() ||
        !detail::PlaceOf(object, screen, placed))
        return false;
    middle = detail::ToScreen(placed.frame.InCanvas(), placed.scaleFactor, screen).Center();
    return true;
}

}  // namespace

ClickResult Click(Engine& engine, Vec2 pixel) {
    ClickResult result;
    Graphic* target = TopmostAt(engine, pixel);
    if (!target) return result;
    result.target = target;
    Button* button = ButtonOf(*target);
    if (!button) {
        result.outcome = ClickResult::Outcome::NoButton;
        return result;
    }
    result.button = button;
    if (!Pressable(*button)) {
        result.outcome = ClickResult::Outcome::NotInteractable;
        return result;
    }
    result.outcome = ClickResult::Outcome::Clicked;
    // Raised last, when the result already names the target and the button.
    button->onClick.Raise();
    return result;
}

PressResult PressButton(Engine& engine, ButtonRole role) {
    bool shown = false;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        Vec2 middle;
        if (button->role != role || !Shown(*button, engine.screen(), middle)) continue;
        shown = true;
        Graphic* target = TopmostAt(engine, middle);
        // The target may be the button's own graphic or one below it in the tree. A covered or
        // inert button does not end the loop, as a later one of the same role may still be
        // reachable.
        if (target && ButtonOf(*target) == button && Pressable(*button)) {
            button->onClick.Raise();
            return PressResult::Pressed;
        }
    }
    return shown ? PressResult::Covered : PressResult::NotShown;
}

std::string PressResultText(PressResult result, ButtonRole role) {
    switch (result) {
        case PressResult::Pressed: return "pressed";
        case PressResult::NotShown: return fmt::format("no {} button is shown", ButtonRoleName(role));
        case PressResult::Covered: return fmt::format("the {} button is covered", ButtonRoleName(role));
    }
    return "unknown press result";  // a value cast from outside the enumeration
}

}  // namespace ruvo::ui
