#include "app/Press.h"

#include <fmt/format.h>

namespace ruvo::app {

std::string_view RoleName(ButtonRole role) {
    switch (role) {
        case ButtonRole::Pause: return "pause";
        case ButtonRole::Mute: return "mute";
        case ButtonRole::End: return "end";
        case ButtonRole::Redo: return "redo";
        case ButtonRole::Back: return "back";
    }
    return "pause";
}

std::optional<ButtonRole> FindRole(std::string_view name) {
    for (ButtonRole role : kButtonRoles)
        if (RoleName(role) == name) return role;
    return std::nullopt;
}

std::optional<std::string> PressButton(Module& /*module*/, ButtonRole role) {
    // The games draw no screens yet, so no button of any role is on show.
    return fmt::format("no {} button is shown", RoleName(role));
}

}  // namespace ruvo::app
