/*
 * Maps role names to buttons and presses them through the engine's UI, with failures given back as
 * text.
 */
#include "app/Press.h"

#include <algorithm>

#include "platform/ui/Pointer.h"

namespace ruvo::app {

std::optional<ButtonRole> FindRole(std::string_view name) {
    const std::optional<ButtonRole> role = ui::ParseButtonRole(name);
    // Parsing alone is not enough: a role missing from kButtonRoles is refused too.
    if (role && std::ranges::find(kButtonRoles, *role) != kButtonRoles.end()) return role;
    return std::nullopt;
}

std::optional<std::string> PressButton(Module& module, ButtonRole role) {
    const ui::PressResult result = ui::PressButton(module.engine(), role);
    if (result == ui::PressResult::Pressed) return std::nullopt;
    return ui::PressResultText(result, role);
}

}  // namespace ruvo::app
