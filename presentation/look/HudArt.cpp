/*
 * Builds a rounded box as a polygon whose corners are squeezed horizontally in advance, so
 * stretching to the target rect makes them round.
 */
#include "presentation/look/HudArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ruvo::hud_art {

Shape RoundedBox(float aspect, float radius, Color color, Vec2 offset) {
    constexpr int kStepsPerCorner = 6;
    const float ry = std::clamp(radius, 0.0f, 0.5f);
    // An aspect of 2.5 and a radius of 0.3 give 0.12 across, and 0.12 × 2.5 is 0.3 again. The
    // floor of 0.01 prevents a division by zero.
    const float rx = std::min(ry / std::max(aspect, 0.01f), 0.5f);
    // Corner centres, counter-clockwise from the top right, and where each arc starts.
    const Vec2 centres[] = {{0.5f - rx, 0.5f - ry}, {-0.5f + rx, 0.5f - ry}, {-0.5f + rx, -0.5f + ry}, {0.5f - rx, -0.5f + ry}};
    std::vector<Vec2> corners;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= kStepsPerCorner; ++i) {
            // Each corner covers its own quarter turn; the straight sides come from joining one
            // arc's end to the next one's start.
            const float turn = (static_cast<float>(c) + static_cast<float>(i) / kStepsPerCorner) * std::numbers::pi_v<float> / 2.0f;
            corners.push_back(centres[c] + Vec2(rx * std::cos(turn), ry * std::sin(turn)) + offset);
        }
    }
    return art::Polygon(std::move(corners), color);
}

}  // namespace ruvo::hud_art
