// `ruvo play`: runs the host's side against a module, headless, and prints every message.
#pragma once

#include <span>
#include <string_view>

namespace ruvo::app {

/// Runs `ruvo play GAME_TYPE [options]`; returns the exit status.
int Play(std::span<const std::string_view> args);

}  // namespace ruvo::app
