// The game catalogue: every game of the module, one line each. All else about a game lives in
// its folder (games/<game>/), its descriptor in <Game>Game.h; the module, the scene router and
// the command-line program read this list and keep none of their own.
#pragma once

#include <array>
#include <string_view>

#include "games/GameDescriptor.h"
#include "games/breakout/BreakoutGame.h"
#include "games/desert/DesertGame.h"
#include "games/drone/DroneGame.h"
#include "games/jungle/JungleGame.h"
#include "games/memory/MemoryGame.h"
#include "games/rugby/RugbyGame.h"
#include "games/scuba/ScubaGame.h"
#include "games/smoothie/SmoothieGame.h"
#include "games/surf/SurfGame.h"
#include "host/GameRoute.h"

namespace ruvo {

/// The games, in alphabetical order of their names.
inline constexpr std::array kGames{
    kBreakoutGame,
    kDesertGame,
    kDroneGame,
    kJungleGame,
    kMemoryGame,
    kRugbyGame,
    kScubaGame,
    kSmoothieGame,
    kSurfGame,
};

// Two games of one type, scene or entry object would leave the second unreachable.
static_assert([] {
    for (std::size_t i = 0; i < kGames.size(); ++i)
        for (std::size_t j = i + 1; j < kGames.size(); ++j)
            if (kGames[i].gameType == kGames[j].gameType || kGames[i].sceneName == kGames[j].sceneName ||
                kGames[i].entryObject == kGames[j].entryObject)
                return false;
    return true;
}(), "each game of the catalogue needs a type, a scene and an entry object of its own");

/// The catalogue's game of `gameType` (exact and case-sensitive), or nullptr.
constexpr const GameDescriptor* FindGame(std::string_view gameType) {
    for (const GameDescriptor& game : kGames)
        if (game.gameType == gameType) return &game;
    return nullptr;
}

/// What the scene router is given of the games: each one's type and scene.
inline constexpr std::array<GameRoute, kGames.size()> kGameRoutes = [] {
    std::array<GameRoute, kGames.size()> routes{};
    for (std::size_t i = 0; i < kGames.size(); ++i) routes[i] = {kGames[i].gameType, kGames[i].sceneName};
    return routes;
}();

}  // namespace ruvo
