#include "app/Press.h"

#include "platform/ui/Pointer.h"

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

std::optional<std::string> PressButton(Module& module, ButtonRole role) {
    const ui::ButtonRole onScreen = ui::ParseButtonRole(RoleName(role)).value_or(ui::ButtonRole::None);
    const ui::PressResult result = ui::PressButton(module.engine(), onScreen);
    if (result == ui::PressResult::Pressed) return std::nullopt;
    return ui::PressResultText(result, onScreen);
}

}  // namespace ruvo::app
