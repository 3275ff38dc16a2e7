/*
 * Builds a game's starting configuration by joining shared JSON members to those its descriptor
 * gives.
 */
#include "app/DefaultConfigs.h"

#include <fmt/format.h>

#include "games/Catalog.h"

namespace ruvo::app {

namespace {

constexpr std::string_view kBaseMembers =
    R"("durationSec":30,"isActivity":false,"trainingType":"PLAIN","setConfigs":[{"target":10,"errorMargin":0.1}])";

}  // namespace

std::optional<std::string> DefaultConfig(std::string_view gameType) {
    const GameDescriptor* game = FindGame(gameType);
    if (game == nullptr) return std::nullopt;
    // Doubled braces print as single ones, giving {base,game}; the comma is unconditional, so
    // valid JSON needs demoMembers to hold at least one member.
    return fmt::format("{{{},{}}}", kBaseMembers, game->demoMembers);
}

}  // namespace ruvo::app
