// Private to the draw-list builder: the affine maps it places things with, the clipping sink
// triangles go through, and the cutting of shapes into triangles. Everything here works in
// pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/render/DrawList.h"

namespace ruvo::render_detail {

/// p ↦ (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The map without its translation: how it stretches a direction.
    Vec2 Linear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// How it scales areas (negative when it mirrors).
    float Determinant() const { return a * d - b * c; }

    static Affine Translate(Vec2 offset);
    static Affine Rotate(float degrees);
    static Affine Scale(Vec2 factors);
};
/// `outer` after `inner`.
Affine operator*(const Affine& outer, const Affine& inner);

/// An axis-aligned box of pixels; empty when right <= left or bottom <= top.
struct PixelRect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool Empty() const { return !(right > left && bottom > top); }
};

/// Where the builder's triangles go: each is clipped to `clip` and appended to the list. A
/// triangle with no area, or a non-finite corner, is dropped.
class TriangleSink {
public:
    TriangleSink(DrawList& list, PixelRect clip) : list_(list), clip_(clip) {}
    // Inline: it runs for every triangle of a frame.
    void Add(Vec2 a, Vec2 b, Vec2 c, Rgba8 color) {
        const Vec2 u = b - a, v = c - a;
        if (!(std::fabs(u.x * v.y - u.y * v.x) > 0.0f)) return;  // no area, or not finite
        const float minX = std::min(std::min(a.x, b.x), c.x), maxX = std::max(std::max(a.x, b.x), c.x);
        const float minY = std::min(std::min(a.y, b.y), c.y), maxY = std::max(std::max(a.y, b.y), c.y);
        if (maxX <= clip_.left || minX >= clip_.right || maxY <= clip_.top || minY >= clip_.bottom) return;
        if (minX >= clip_.left && maxX <= clip_.right && minY >= clip_.top && maxY <= clip_.bottom) {
            list_.AddTriangle({a.x, a.y, color}, {b.x, b.y, color}, {c.x, c.y, color});
            return;
        }
        AddClipped(a, b, c, color);
    }

private:
    void AddClipped(Vec2 a, Vec2 b, Vec2 c, Rgba8 color);
    DrawList& list_;
    PixelRect clip_;
};

/// Storage the cutting functions reuse from call to call.
struct Scratch {
    std::vector<int> prev, next;
    std::vector<Vec2> normals, inLeft, inRight, outLeft, outRight;
    /// By segments a quarter (2 to 16): the unit circle's points of a rounded box's four
    /// corners, each quarter from its start to its end, made when first asked for.
    std::vector<Vec2> roundCorners[17];
    std::span<const Vec2> RoundCorners(int perCorner);
    /// By segments of a whole ellipse (8 to 64): the cosine and sine of one segment's turn.
    Vec2 segmentTurns[65]{};
    Vec2 SegmentTurn(int segments);
};

/// Segments for a whole ellipse whose larger radius is `radiusPixels` on screen: enough that
/// the outline strays less than half a pixel from the curve, within [8, 64].
int EllipseSegments(float radiusPixels);
/// A fan over a convex outline (either winding).
void FillConvex(TriangleSink& sink, std::span<const Vec2> ring, Rgba8 color);
/// Any simple polygon, either winding, by ear clipping. Repeated corners are dropped first
/// (`ring` is changed). What cannot be cut into ears (zero-area or self-touching parts) is left
/// out. Work is bounded by the cube of the corner count.
void FillPolygon(TriangleSink& sink, std::vector<Vec2>& ring, Rgba8 color, Scratch& scratch);
/// A stroke `halfWidth` to each side of the line through `points`: one quad per segment, mitred
/// joins up to a 120° turn and bevelled ones beyond; open ends are cut square. Repeated points
/// are dropped first (`points` is changed).
void Stroke(TriangleSink& sink, std::vector<Vec2>& points, float halfWidth, bool closed, Rgba8 color,
            Scratch& scratch);

}  // namespace ruvo::render_detail
