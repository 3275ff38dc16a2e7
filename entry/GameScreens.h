// GameScreens: the shared screens (presentation/MatchScreens.h) built with game T's own UI
// helper and HUD, and handed back as those types, so a scene wires its game's screen pieces
// without a cast.
#pragma once

#include "entry/GameTypes.h"
#include "presentation/MatchScreens.h"

namespace ruvo {

template <GameTypes T>
struct GameScreens {
    typename T::UIHelper& ui;
    typename T::Hud& hud;
};

template <GameTypes T>
GameScreens<T> BuildGameScreens(Engine& engine, typename T::Audio& audio, const ScreensLook& look) {
    const MatchScreens built = BuildMatchScreens<typename T::UIHelper, typename T::Hud>(engine, audio, look);
    // Each was made just above as exactly this type.
    return {static_cast<typename T::UIHelper&>(*built.uiHelper), static_cast<typename T::Hud&>(*built.matchUI)};
}

}  // namespace ruvo
