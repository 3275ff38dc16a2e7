// Private to the draw-list builder: a polygon of an art cut into triangles once, in the art's
// own units, and reused wherever it is placed — as long as cutting its placed corners on
// screen would take the very same steps.
//
// Cutting on screen (FillPolygon) decides by the signs of turns computed in float pixels. The
// cut made here runs the same ear clipping in double and keeps how far from a tie its closest
// decision was; a placement whose rounding (in pixels, bounded from the map and the polygon's
// reach) stays well inside that distance makes every decision the same way, so the recorded
// triangles are exactly the ones the screen cut would make. Polygons with a tie (three corners
// exactly on a line, a corner on another's edge) and placements too small or too far out are
// cut on screen as before.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Tessellate.h"

namespace ruvo {
struct Shape;
}

namespace ruvo::render_detail {

struct PolygonCut {
    /// The corners the cut was made from, as the art gave them.
    std::vector<Vec2> corners;
    /// Three corner indices per triangle, in the order the screen cut would emit them.
    std::vector<std::uint16_t> triangles;
    /// False when some decision of the cut was a tie (or the ring degenerate): never reused.
    bool reusable = false;
    /// How far from a tie the closest decision was: its turn (twice the area of the triangle it
    /// tested) over that triangle's perimeter, in art units.
    double margin = 0.0;
    // The shortest distance between two distinct corners and the longest between any two,
    // twice the area, the largest |x| and |y| of a corner.
    double shortestGap = 0.0, span = 0.0, doubledArea = 0.0, reachX = 0.0, reachY = 0.0;
};

/// Cuts `corners` (finite, at most DrawListBuilder::kMaxPolygonCorners) in art units.
PolygonCut CutPolygon(std::span<const Vec2> corners);

/// Whether cutting the corners of `cut` placed by `map` on screen would make `cut.triangles`.
bool CutsAlikeUnder(const PolygonCut& cut, const Affine& map);

/// The cuts of the polygons a builder has drawn, by shape. A shape is looked up by its address
/// and its corners compared, so an art changed or freed in place is cut afresh.
class PolygonCuts {
public:
    const PolygonCut& For(const Shape& polygon);

private:
    // More polygons than any scene shows: past this, the cuts are all made afresh.
    static constexpr std::size_t kMostKept = 4096;
    std::unordered_map<const Shape*, PolygonCut> cuts_;
};

}  // namespace ruvo::render_detail
