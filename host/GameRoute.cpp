/*
 * Searches the route table in either direction, from the front, so the first of several equal
 * entries wins.
 */
#include "host/GameRoute.h"

namespace ruvo {

// The result is a view of the route's text, which must outlive it.
std::optional<std::string_view> SceneOf(std::span<const GameRoute> routes, std::string_view gameType) {
    for (const GameRoute& route : routes)
        if (route.gameType == gameType) return route.sceneName;
    return std::nullopt;
}

std::optional<std::string_view> GameTypeOf(std::span<const GameRoute> routes, std::string_view sceneName) {
    for (const GameRoute& route : routes)
        if (route.sceneName == sceneName) return route.gameType;
    return std::nullopt;
}

}  // namespace ruvo
