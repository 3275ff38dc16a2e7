/*
 * Translates between game types and scene names by scanning kGames in order; no match gives an
 * empty result.
 */
#include "host/GameType.h"

namespace ruvo {

const GameEntry* FindGame(std::string_view gameType) {
    // Bound by reference: the returned address must be that of the kGames element, not of a copy.
    for (const GameEntry& game : kGames)
        if (game.gameType == gameType) return &game;
    return nullptr;
}

std::optional<std::string_view> GameType::GetSceneName(std::string_view gameType) {
    if (const GameEntry* game = FindGame(gameType)) return game->sceneName;
    return std::nullopt;
}

std::optional<std::string_view> GameScenes::GetGameType(std::string_view sceneName) {
    for (const GameEntry& game : kGames)
        if (game.sceneName == sceneName) return game.gameType;
    return std::nullopt;
}

}  // namespace ruvo
