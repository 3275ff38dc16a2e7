// MatchScreens: the screens every game scene carries — the menu, the match HUD (countdown,
// score, series, announcements, pause and mute buttons), the pause screen and the end screen —
// laid out on one canvas and wired to each other. A game scene builds them with its own HUD
// and UI helper types, its own title and colour and the lines of its end screen:
//
//     auto screens = BuildMatchScreens<SurfUIHelper, SurfMatchUI>(
//         engine, audioController, {.title = "Surf", .accent = Color::Hex(0x2EC4B6),
//                                   .endLines = {end_lines::Score(), end_lines::BiggestSerie()}});
//
// Start state: menu shown; HUD, pause and end screens hidden; the series display hides itself.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Color.h"
#include "presentation/screens/MatchEndUI.h"

namespace ruvo {

class AudioController;
class MatchUI;
class UIHelper;

/// What makes a game's screens its own.
struct ScreensLook {
    /// Written on the menu.
    std::string title;
    /// The colour of the buttons and highlights.
    Color accent = Color::Hex(0xFF9F1C);
    /// The end screen's lines, top down.
    std::vector<EndScreenLine> endLines = {end_lines::Score()};
};

/// The built screens' main parts.
struct MatchScreens {
    UIHelper* uiHelper = nullptr;
    MatchUI* matchUI = nullptr;
    MatchEndUI* matchEndUI = nullptr;
};

/// How the builder makes the game's own components.
struct ScreenTypes {
    UIHelper& (*addUIHelper)(GameObject&);
    MatchUI& (*addMatchUI)(GameObject&);
};

/// Builds the screens in the active scene; the audio controller is the one the HUD mutes.
MatchScreens BuildMatchScreens(Engine& engine, AudioController& audio, const ScreensLook& look,
                               const ScreenTypes& types);

template <class THelper, class THud>
MatchScreens BuildMatchScreens(Engine& engine, AudioController& audio, const ScreensLook& look) {
    static_assert(std::is_base_of_v<UIHelper, THelper> && std::is_base_of_v<MatchUI, THud>);
    return BuildMatchScreens(engine, audio, look,
                             ScreenTypes{[](GameObject& o) -> UIHelper& { return o.AddComponent<THelper>(); },
                                         [](GameObject& o) -> MatchUI& { return o.AddComponent<THud>(); }});
}

}  // namespace ruvo
