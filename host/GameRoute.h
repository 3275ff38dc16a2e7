// The scene router's table: each game type the host may ask for and the scene that plays it.
// The module hands it over from the games' catalogue; the host layer names no game itself.
// Texts are exact and case-sensitive on both sides.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ruvo {

struct GameRoute {
    std::string_view gameType;  // what the host sends to LoadGame
    std::string_view sceneName;  // the scene that plays it
};

/// The scene that plays `gameType`, or none for any text that is no route's game type.
std::optional<std::string_view> SceneOf(std::span<const GameRoute> routes, std::string_view gameType);
/// The game type that the scene `sceneName` plays, or none.
std::optional<std::string_view> GameTypeOf(std::span<const GameRoute> routes, std::string_view sceneName);

}  // namespace ruvo
