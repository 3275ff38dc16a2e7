// DroneSpawnPattern: the configuration's spawn patterns — random balloons, circle waves either
// way round, and the boss mode, whose phases switch random spawning on and off.
#pragma once

#include <string_view>

#include "platform/Json.h"

namespace ruvo::drone_pattern {

inline constexpr std::string_view kCircleClockwise = "CIRCLE_CLOCKWISE";
inline constexpr std::string_view kCircleCounterclockwise = "CIRCLE_COUNTERCLOCKWISE";
inline constexpr std::string_view kRandom = "RANDOM";
inline constexpr std::string_view kPhaseEnabledRandom = "PHASE_ENABLED_RANDOM";

/// Whether `pattern` is exactly `expected` (an absent pattern is none of them).
inline bool Is(const OptionalText& pattern, std::string_view expected) { return pattern && *pattern == expected; }
inline bool IsBossMode(const OptionalText& pattern) { return Is(pattern, kPhaseEnabledRandom); }
inline bool IsCircle(const OptionalText& pattern) {
    return Is(pattern, kCircleClockwise) || Is(pattern, kCircleCounterclockwise);
}

}  // namespace ruvo::drone_pattern
