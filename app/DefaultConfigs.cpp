#include "app/DefaultConfigs.h"

#include <fmt/format.h>

#include <array>

#include "host/GameType.h"

namespace ruvo::app {

namespace {

constexpr std::string_view kBaseMembers =
    R"("durationSec":30,"isActivity":false,"trainingType":"PLAIN","setConfigs":[{"target":10,"errorMargin":0.1}])";

struct GameMembers {
    std::string_view gameType;
    std::string_view members;  // after the base's
};

// Texts a game chooses among values of its own (a drone's spawn pattern, the jungle's game
// mode) are left out, so the game falls back on its own choice.
constexpr std::array<GameMembers, kGames.size()> kGameMembers{{
    {GameType::BREAKOUT, R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8)"},
    {GameType::DESERT, R"("difficulty":5)"},
    {GameType::DRONE, R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"platformSensorType":"PLATES")"},
    {GameType::JUNGLE, R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"orientationType":"HORIZONTAL",)"
                       R"("platformSensorType":"PLATES","setSides":["NONE"])"},
    {GameType::MEMORY, R"("difficulty":5,"platformSensorType":"PLATES")"},
    {GameType::RUGBY, R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"orientationType":"HORIZONTAL",)"
                      R"("platformSensorType":"PLATES")"},
    {GameType::SCUBA, R"("difficulty":5,"direction":"TOP")"},
    {GameType::SMOOTHIE, R"("difficulty":5)"},
    {GameType::SURFING, R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8)"},
}};

}  // namespace

std::optional<std::string> DefaultConfig(std::string_view gameType) {
    for (const GameMembers& game : kGameMembers)
        if (game.gameType == gameType) return fmt::format("{{{},{}}}", kBaseMembers, game.members);
    return std::nullopt;
}

}  // namespace ruvo::app
