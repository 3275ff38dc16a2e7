// The game catalogue: each game type the host may ask for, the scene that plays it and the name
// of the scene's entry object. Texts are exact and case-sensitive on both sides.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ruvo {

/// One game of the module.
struct GameEntry {
    std::string_view gameType;     // what the host sends to LoadGame
    std::string_view sceneName;    // the scene that plays it
    std::string_view entryObject;  // the object of that scene the host talks to
};

struct GameType {
    static constexpr std::string_view BREAKOUT = "KANGAROO_BREAKOUT";
    static constexpr std::string_view DESERT = "KANGAROO_DESERT";
    static constexpr std::string_view DRONE = "DRONE";
    static constexpr std::string_view JUNGLE = "JUNGLE";
    static constexpr std::string_view MEMORY = "KANGAROO_MEMORY";
    static constexpr std::string_view RUGBY = "KANGAROO_RUGBY";
    static constexpr std::string_view SCUBA = "KANGAROO_SCUBA";
    static constexpr std::string_view SMOOTHIE = "KANGAROO_SMOOTHIE";
    static constexpr std::string_view SURFING = "KANGAROO_SURFING";
    // Entries of the host's catalogue that the host runs itself; this module has no scene for
    // them, so loading one fails like an unknown type.
    static constexpr std::string_view BALANCE_ASSESSMENT = "BALANCE_ASSESSMENT";
    static constexpr std::string_view STRENGTH_ASSESSMENT = "STRENGTH_ASSESSMENT";
    static constexpr std::string_view JUMP_ASSESSMENT = "JUMP_ASSESSMENT";

    /// The scene that plays `gameType`, or none for any text not in the catalogue's games.
    static std::optional<std::string_view> GetSceneName(std::string_view gameType);
};

struct GameScenes {
    static constexpr std::string_view BreakoutSceneName = "BreakoutGame";
    static constexpr std::string_view DesertSceneName = "DesertGame";
    static constexpr std::string_view DroneSceneName = "DroneGame";
    static constexpr std::string_view JungleSceneName = "JungleGame";
    static constexpr std::string_view MemorySceneName = "MemoryGame";
    static constexpr std::string_view RugbySceneName = "RugbyGame";
    static constexpr std::string_view ScubaSceneName = "ScubaGame";
    static constexpr std::string_view SmoothieSceneName = "SmoothieGame";
    static constexpr std::string_view SurfSceneName = "SurfGame";

    /// The game type that `sceneName` plays, or none.
    static std::optional<std::string_view> GetGameType(std::string_view sceneName);
};

/// The nine games, in alphabetical order.
inline constexpr std::array<GameEntry, 9> kGames{{
    {GameType::BREAKOUT, GameScenes::BreakoutSceneName, "BreakoutManager"},
    {GameType::DESERT, GameScenes::DesertSceneName, "DesertManager"},
    {GameType::DRONE, GameScenes::DroneSceneName, "DroneManager"},
    {GameType::JUNGLE, GameScenes::JungleSceneName, "JungleManager"},
    {GameType::MEMORY, GameScenes::MemorySceneName, "MemoryManager"},
    {GameType::RUGBY, GameScenes::RugbySceneName, "RugbyManager"},
    {GameType::SCUBA, GameScenes::ScubaSceneName, "ScubaManager"},
    {GameType::SMOOTHIE, GameScenes::SmoothieSceneName, "SmoothieManager"},
    {GameType::SURFING, GameScenes::SurfSceneName, "SurfManager"},
}};

/// The catalogue entry of `gameType`, or nullptr.
const GameEntry* FindGame(std::string_view gameType);

}  // namespace ruvo
