// BandSpline: the centre line of a training band — points with a height (the band's half
// thickness) joined by smooth curves whose tangents are horizontal at every point, so a band
// that rises or falls eases in and out of each level. Sampled into a polyline for drawing and
// for the band's edge collider.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Math.h"

namespace ruvo {

struct BandPoint {
    Vec2 at{0.0f};
    float height = 0.0f;
};

class BandSpline {
public:
    /// Samples per curved span of the polyline.
    static constexpr int kCurveSamples = 8;

    void Clear() { points_.clear(); }
    void Append(Vec2 at, float height) { points_.push_back({at, height}); }
    /// Drops the first `count` points (all of them when count exceeds the size).
    void RemoveFirst(std::size_t count);
    /// The horizontal tangent of every point, as x units to either side (0.5 for the tempo band).
    void SetTangentLength(float length) { tangent_ = length; }

    std::size_t Count() const { return points_.size(); }
    const BandPoint& Point(std::size_t index) const { return points_[index]; }
    const std::vector<BandPoint>& Points() const { return points_; }

    /// The line through the spans that reach into [lo, hi] (in the spline's x, which never
    /// decreases from point to point), cut to that window; its cost follows the points in the
    /// window, not the spline's length. At most `maxPoints` points (every other sample is
    /// dropped until it fits).
    std::vector<Vec2> Polyline(float lo, float hi, std::size_t maxPoints) const;

private:
    std::vector<BandPoint> points_;
    float tangent_ = 0.5f;
};

}  // namespace ruvo
