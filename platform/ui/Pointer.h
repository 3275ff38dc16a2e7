// Pointer: clicking the UI as a person would. A click goes to the topmost raycast target under
// it — the reverse of the painting order: the highest canvas first, and within it the later
// drawn first — and from there to the nearest button at or above that target.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace ruvo {
class Engine;
}  // namespace ruvo

namespace ruvo::ui {

struct ClickResult {
    enum class Outcome {
        Clicked,          // a button's onClick was raised
        Missed,           // no raycast target under the pointer
        NoButton,         // the target belongs to no button
        NotInteractable,  // the target's button is disabled or not interactable
    };
    Outcome outcome = Outcome::Missed;
    /// The topmost raycast target hit (empty when Missed).
    Ref<Graphic> target;
    /// The nearest button at or above the target (empty unless Clicked or NotInteractable).
    Ref<Button> button;
};

/// Clicks at `pixel` (screen pixels, y down, from the top-left).
ClickResult Click(Engine& engine, Vec2 pixel);

enum class PressResult {
    Pressed,   // the button's onClick was raised
    NotShown,  // no button of the role is active on an active canvas
    Covered,   // shown, but something else takes the click at its middle, or it is inert
};

/// Presses the button of `role` as a person would: clicks the middle of the first shown button
/// of that role (creation order) that such a click reaches. A hidden button (its object or an
/// ancestor inactive) is not shown.
PressResult PressButton(Engine& engine, ButtonRole role);

/// For the host program: "pressed", "no <role> button is shown", "the <role> button is covered".
std::string PressResultText(PressResult result, ButtonRole role);

}  // namespace ruvo::ui
