// `ruvo games`: the game types the module plays, the scene of each, its entry object and the
// calls that object accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "games/Catalog.h"
#include "platform/Engine.h"

namespace ruvo::app {

/// The calls the object named `object` publishes in `engine` now, in the order its host
/// components list them; nullopt while there is no such object.
std::optional<std::vector<std::string>> PublishedCalls(const Engine& engine, std::string_view object);

/// The calls `game`'s entry object publishes, read from the object itself in a module that has
/// just loaded the game's scene; nullopt while that scene has no such object.
std::optional<std::vector<std::string>> EntryCalls(const GameDescriptor& game);

/// The listing `ruvo games` prints: a heading, then one line per game of kGames, in order.
std::vector<std::string> GamesListing();

/// Runs `ruvo games`; returns the exit status.
int Games(Args args);

}  // namespace ruvo::app
