// Pressing an on-screen button by its role, as a person would: how a host session reaches the
// buttons of the game's screens (pause, mute, end, and the end screen's redo and back).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "module/Module.h"
#include "platform/ui/Button.h"

namespace ruvo::app {

using ui::ButtonRole;

/// The roles a session can press.
inline constexpr std::array kButtonRoles{ButtonRole::Pause, ButtonRole::Mute, ButtonRole::End,
                                         ButtonRole::Redo, ButtonRole::Back};

/// "pause", "mute", "end", "redo" or "back".
inline std::string_view RoleName(ButtonRole role) { return ui::ButtonRoleName(role); }
/// The session role named `name` (exact, lower case), or nullopt (also for "play" and "none").
std::optional<ButtonRole> FindRole(std::string_view name);

/// Presses the button of `role` on what the module shows now. Returns why it could not
/// ("no pause button is shown"), or nullopt once pressed.
std::optional<std::string> PressButton(Module& module, ButtonRole role);

}  // namespace ruvo::app
