/*
 * Checks a whole list of points before taking it over, so a refused list never leaves the strip
 * half replaced.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"

namespace ruvo {

bool LineRenderer::SetPositions(std::vector<Vec3> positions) {
    if (positions.size() > kMaxPositions) {
        engine().log().Warning("line of '{}' not set: {} points, at most {}", Name(), positions.size(), kMaxPositions);
        return false;
    }
    if (!std::all_of(positions.begin(), positions.end(), [](Vec3 p) { return math::IsFinite(p); })) {
        engine().log().Warning("line of '{}' not set: a point is not a finite number", Name());
        return false;
    }
    positions_ = std::move(positions);
    return true;
}

Vec3 LineRenderer::GetPosition(int index) const {
    // Tested while still signed: cast first, -1 would become a huge index instead of a negative
    // one.
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace ruvo
