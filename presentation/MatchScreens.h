// MatchScreens: the screens every game scene carries — the menu, the match HUD (countdown,
// score, series, announcements, pause and mute buttons), the pause screen and the end screen —
// laid out on one canvas and wired to each other. A game scene builds them with its own HUD,
// end screen and UI helper types and its own title and colour:
//
//     auto screens = BuildMatchScreens<SurfUIHelper, SurfMatchUI, SurfMatchEndUI>(
//         engine, audioController, {.title = "Surf", .accent = Color::Hex(0x2EC4B6)});
//
// Start state: menu shown; HUD, pause and end screens hidden; the series display hides itself.
#pragma once

#include <string>
#include <type_traits>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Color.h"

namespace ruvo {

class AudioController;
class MatchEndUI;
class MatchUI;
class UIHelper;

/// What makes a game's screens its own.
struct ScreensLook {
    /// Written on the menu.
    std::string title;
    /// The colour of the buttons and highlights.
    Color accent = Color::Hex(0xFF9F1C);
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
    MatchEndUI& (*addMatchEndUI)(GameObject&);
};

/// Builds the screens in the active scene; the audio controller is the one the HUD mutes.
MatchScreens BuildMatchScreens(Engine& engine, AudioController& audio, const ScreensLook& look,
                               const ScreenTypes& types);

template <class THelper, class THud, class TEndScreen>
MatchScreens BuildMatchScreens(Engine& engine, AudioController& audio, const ScreensLook& look) {
    static_assert(std::is_base_of_v<UIHelper, THelper> && std::is_base_of_v<MatchUI, THud> &&
                  std::is_base_of_v<MatchEndUI, TEndScreen>);
    return BuildMatchScreens(engine, audio, look,
                             ScreenTypes{[](GameObject& o) -> UIHelper& { return o.AddComponent<THelper>(); },
                                         [](GameObject& o) -> MatchUI& { return o.AddComponent<THud>(); },
                                         [](GameObject& o) -> MatchEndUI& { return o.AddComponent<TEndScreen>(); }});
}

}  // namespace ruvo
