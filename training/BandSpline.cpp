/*
 * Stores the band's centre points and samples the part inside a window into a polyline. Points
 * must be appended in order of x, because Polyline finds its first span by binary search.
 */
#include "training/BandSpline.h"

#include <algorithm>

namespace ruvo {

void BandSpline::RemoveFirst(std::size_t count) {
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(std::min(count, points_.size())));
}

std::vector<Vec2> BandSpline::Polyline(float lo, float hi, std::size_t maxPoints) const {
    std::vector<Vec2> line;
    auto add = [&line](Vec2 p) {
        if (line.empty() || line.back() != p) line.push_back(p);
    };
    // Points run left to right: start at the last one left of the window.
    const auto past = std::upper_bound(points_.begin(), points_.end(), lo,
                                       [](float x, const BandPoint& p) { return x < p.at.x; });
    // The span that crosses lo begins one point before the first point right of it: with x at 0, 4
    // and 8 and lo = 5, past is index 2 and first is 1.
    const std::size_t first = past == points_.begin() ? 0 : static_cast<std::size_t>(past - points_.begin()) - 1;
    for (std::size_t i = first; i + 1 < points_.size(); ++i) {
        const Vec2 a = points_[i].at;
        const Vec2 b = points_[i + 1].at;
        if (a.x > hi) break;
        if (b.x < lo) continue;
        if (a.y == b.y) {
            add({std::clamp(a.x, lo, hi), a.y});
            add({std::clamp(b.x, lo, hi), b.y});
            continue;
        }
        // A cubic Bézier whose inner control points sit a tangent's length beside each end.
        const Vec2 c1 = a + Vec2{tangent_, 0.0f};
        const Vec2 c2 = b - Vec2{tangent_, 0.0f};
        for (int s = 0; s <= kCurveSamples; ++s) {
            const float t = static_cast<float>(s) / kCurveSamples;
            const float u = 1.0f - t;
            const Vec2 p = u * u * u * a + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * b;
            add({std::clamp(p.x, lo, hi), p.y});
        }
    }
    // A round keeps the even indices and the last point, so 10 points become 6 (0, 2, 4, 6, 8, 9).
    // The limit is at least 2 because two points halve to the same two, and the loop would not
    // end.
    while (line.size() > std::max<std::size_t>(maxPoints, 2)) {
        std::vector<Vec2> halved;
        for (std::size_t i = 0; i < line.size(); i += 2) halved.push_back(line[i]);
        if (halved.back() != line.back()) halved.push_back(line.back());
        line = std::move(halved);
    }
    return line;
}

}  // namespace ruvo
