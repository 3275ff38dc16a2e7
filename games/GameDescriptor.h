// What the module and its hosts know of one game, kept in the game's own folder
// (games/<game>/<Game>Game.h) and listed once in the catalogue (games/Catalog.h).
#pragma once

#include <memory>
#include <string_view>

#include "autopilot/Autopilot.h"

namespace ruvo {

class Engine;

struct GameDescriptor {
    /// What the host sends to LoadGame: exact and case-sensitive.
    std::string_view gameType;
    /// The scene that plays it.
    std::string_view sceneName;
    /// The object of that scene the host talks to: its manager's kObjectName.
    std::string_view entryObject;
    /// Builds the scene into the engine's active scene; none for a game not built yet, whose
    /// scene is empty: it loads and is announced, and calls to its entry object find no object.
    void (*buildScene)(Engine&) = nullptr;
    /// The game's own members of the configuration a demo starts it with, after the members
    /// every configuration has (app/DefaultConfigs.h): the values a first try would pick. Texts
    /// a game chooses among values of its own (the jungle's game mode)
    /// are left out, so the game falls back on its own choice.
    std::string_view demoMembers;
    /// Its autopilot; none for a game that has none yet.
    std::unique_ptr<Autopilot> (*makeAutopilot)() = nullptr;
};

}  // namespace ruvo
