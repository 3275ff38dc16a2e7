// GameTypes: a game's traits — the one struct (SurfTypes, in the game's folder) that names the
// classes of its pieces: its configuration record, statistics handler, match, player, UI
// helper, HUD and audio controller. The game's controller and entry object are
// built on it (GameControllerFor, GameManagerFor), and the scene hands its pieces over as that
// game's GameContext, so a piece of another game fails to compile. The traits only name types;
// the shared logic stays in the non-template bases.
#pragma once

#include <type_traits>

#include "host/records/GameConfig.h"
#include "input/GamePlayer.h"
#include "match/GameMatch.h"
#include "presentation/audio/AudioController.h"
#include "presentation/hud/MatchUI.h"
#include "presentation/UIHelper.h"

namespace ruvo {

/// T names a game's pieces (each may still be only declared where T is).
template <class T>
concept GameTypes = requires {
    typename T::Config;
    typename T::Stats;
    typename T::Match;
    typename T::Player;
    typename T::UIHelper;
    typename T::Hud;
    typename T::Audio;
};

/// Each of T's pieces is of the kind its name says; checked where the pieces are complete.
template <GameTypes T>
constexpr bool kWellFormedGameTypes =
    std::is_base_of_v<GameConfig, typename T::Config> && std::is_base_of_v<StatsHandler, typename T::Stats> &&
    std::is_base_of_v<GameMatch, typename T::Match> && std::is_base_of_v<GamePlayer, typename T::Player> &&
    std::is_base_of_v<UIHelper, typename T::UIHelper> && std::is_base_of_v<MatchUI, typename T::Hud> &&
    std::is_base_of_v<AudioController, typename T::Audio>;

}  // namespace ruvo
