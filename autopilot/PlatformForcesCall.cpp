#include "autopilot/PlatformForcesCall.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ruvo {

namespace {

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

long WholeUnits(float force) {
    return std::lround(std::clamp(FiniteOrZero(force), -1e9f, 1e9f));
}

}  // namespace

PlatformForces BalanceForces(float leftRight) {
    // (first - second) / (first + second) = v for first = (1 + v) × half, second = (1 - v) × half.
    const float v = std::clamp(FiniteOrZero(leftRight), -1.0f, 1.0f);
    const float half = kAxisWeight / 2.0f;
    return {half * (1.0f + v), half * (1.0f - v), half, half};
}

PlatformForces CursorForces(Vec2 place, Vec2 arena, float rangeOfInterest) {
    const float half = kAxisWeight / 2.0f;
    const PlatformForces even{half, half, half, half};
    if (!math::IsFinite(place) || !math::IsFinite(arena) || !(arena.x > 0.0f) || !(arena.y > 0.0f) ||
        !std::isfinite(rangeOfInterest) || !(rangeOfInterest > 0.0f))
        return even;
    // targetX = -c1 × W/2 with c1 = (first - second) / (first + second);
    // targetY = c2 × H/2 with c2 = (up - down) / ((up + down) × r).
    const float c1 = std::clamp(-2.0f * place.x / arena.x, -1.0f, 1.0f);
    const float c2 = std::clamp(2.0f * place.y / arena.y, -1.0f, 1.0f);
    const float lean = std::clamp(c2 * rangeOfInterest, -1.0f, 1.0f);
    return {half * (1.0f + c1), half * (1.0f - c1), half * (1.0f + lean), half * (1.0f - lean)};
}

std::string PlatformForcesText(const PlatformForces& forces) {
    return fmt::format(R"({{"first":{},"second":{},"up":{},"down":{}}})", WholeUnits(forces.first),
                       WholeUnits(forces.second), WholeUnits(forces.up), WholeUnits(forces.down));
}

}  // namespace ruvo
