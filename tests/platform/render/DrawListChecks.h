// Measurements of a built draw list that the render tests compare against exact geometry.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/DrawList.h"

namespace ruvo::testing {

inline double TriangleArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    const auto d = [](float v) { return static_cast<double>(v); };
    const double cross = (d(b.x) - d(a.x)) * (d(c.y) - d(a.y)) - (d(b.y) - d(a.y)) * (d(c.x) - d(a.x));
    return 0.5 * std::fabs(cross);
}

/// The summed area of every triangle: equal to a shape's area only when none overlap.
inline double TotalArea(const DrawList& list) {
    double total = 0.0;
    for (std::size_t i = 0; i + 2 < list.vertices.size(); i += 3)
        total += TriangleArea(list.vertices[i], list.vertices[i + 1], list.vertices[i + 2]);
    return total;
}

/// Exact area of a simple polygon (shoelace), either winding.
inline double PolygonArea(const std::vector<Vec2>& ring) {
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
        twice += static_cast<double>(p.x) * static_cast<double>(q.y) - static_cast<double>(q.x) * static_cast<double>(p.y);
    }
    return 0.5 * std::fabs(twice);
}

/// Even-odd test of a point against a polygon.
inline bool InsidePolygon(Vec2 p, const std::vector<Vec2>& ring) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2 a = ring[i], b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

struct PixelBox {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
};

inline PixelBox VertexBounds(const DrawList& list) {
    PixelBox box;
    for (const DrawVertex& v : list.vertices) {
        box.left = std::min(box.left, v.x);
        box.right = std::max(box.right, v.x);
        box.top = std::min(box.top, v.y);
        box.bottom = std::max(box.bottom, v.y);
    }
    return box;
}

/// Every vertex finite and inside [left, right] × [top, bottom] (a little slack for rounding).
inline bool AllVerticesWithin(const DrawList& list, float left, float top, float right, float bottom) {
    constexpr float kSlack = 1e-3f;
    return std::all_of(list.vertices.begin(), list.vertices.end(), [&](const DrawVertex& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && v.x >= left - kSlack && v.x <= right + kSlack &&
               v.y >= top - kSlack && v.y <= bottom + kSlack;
    });
}

}  // namespace ruvo::testing
