// Button: makes a UI element clickable. A click whose topmost target lies on the button's
// object or below it (nearest button first) raises onClick, while the button is active, enabled
// and interactable. The role names what the button is for, so a host program can press it by
// name (Pointer.h).
#pragma once

#include <optional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"

namespace ruvo::ui {

enum class ButtonRole { None, Play, Pause, Mute, End, Redo, Back };

/// "none", "play", "pause", "mute", "end", "redo" or "back".
std::string_view ButtonRoleName(ButtonRole role);
/// The role of that exact (lower-case) name, or nullopt.
std::optional<ButtonRole> ParseButtonRole(std::string_view name);

class Button : public Component {
public:
    /// Raised once per click that reaches the button.
    Event<> onClick;
    /// False: clicks reaching the button do nothing (and go no further).
    bool interactable = true;
    ButtonRole role = ButtonRole::None;

    /// Empties the click list, then adds `handler`: from now on a click does just that.
    template <class S>
    void SetClickHandler(S* subscriber, Event<>::Handler<S> handler) {
        onClick.Clear();
        onClick.Subscribe(subscriber, handler);
    }
};

}  // namespace ruvo::ui
