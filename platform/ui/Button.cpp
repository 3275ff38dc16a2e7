/*
 * Converts button roles to lower-case names and back; parsing compares the text with
 * ButtonRoleName's answer for each listed role, so both directions share one spelling.
 */
#include "platform/ui/Button.h"

#include <array>

namespace ruvo::ui {

namespace {

// A role left out of this list would still have a name, but that name could not be parsed.
constexpr std::array kRoles{ButtonRole::None, ButtonRole::Play, ButtonRole::Pause, ButtonRole::Mute,
                            ButtonRole::End,  ButtonRole::Redo, ButtonRole::Back};

}  // namespace

std::string_view ButtonRoleName(ButtonRole role) {
    switch (role) {
        case ButtonRole::None: return "none";
        case ButtonRole::Play: return "play";
        case ButtonRole::Pause: return "pause";
        case ButtonRole::Mute: return "mute";
        case ButtonRole::End: return "end";
        case ButtonRole::Redo: return "redo";
        case ButtonRole::Back: return "back";
    }
    return "none";  // a value cast from outside the enumeration
}

std::optional<ButtonRole> ParseButtonRole(std::string_view name) {
    for (ButtonRole role : kRoles)
        if (ButtonRoleName(role) == name) return role;
    return std::nullopt;
}

}  // namespace ruvo::ui
