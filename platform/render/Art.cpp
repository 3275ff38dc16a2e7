/*
 * Builds the shapes an art is made of and measures the boxes around them. The builder functions
 * fill in just the fields their kind uses and leave the rest at their defaults; Rotated and Bold
 * return changed copies, so they can be chained onto a builder call. BoxesOf does the measuring in
 * one walk over the shapes, and BoundsOf and ShapeBoundsOf each repeat that walk to return one of
 * its two boxes.
 */
#include "platform/render/Art.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

Shape Shape::Rotated(float turn) const {
    Shape turned = *this;
    // Adds to the turn already there, so 30 and then 45 give 75; the sum is not wrapped at 360.
    turned.degrees += turn;
    return turned;
}

Shape Shape::Bold() const {
    Shape heavier = *this;
    heavier.bold = true;
    return heavier;
}

namespace art {

Shape Rect(Vec2 center, Vec2 size, Color color) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.center = center;
    s.size = size;
    s.color = color;
    return s;
}

Shape RoundedRect(Vec2 center, Vec2 size, float cornerRadius, Color color) {
    Shape s = Rect(center, size, color);
    s.kind = Shape::Kind::RoundedRect;
    // Stored as given; OutlineOf cuts it down to the shorter half side when drawing.
    s.radius = cornerRadius;
    return s;
}

Shape Ellipse(Vec2 center, Vec2 size, Color color) {
    Shape s = Rect(center, size, color);
    s.kind = Shape::Kind::Ellipse;
    return s;
}

// Ellipse takes full extents, so a radius of 0.25 becomes a size of 0.5 by 0.5.
Shape Circle(Vec2 center, float radius, Color color) { return Ellipse(center, Vec2(2.0f * radius), color); }

Shape Polygon(std::vector<Vec2> corners, Color color) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(corners);
    s.color = color;
    return s;
}

Shape Polyline(std::vector<Vec2> points, float width, Color color) {
    Shape s;
    s.kind = Shape::Kind::Polyline;
    s.points = std::move(points);
    s.width = width;
    s.color = color;
    return s;
}

Shape Loop(std::vector<Vec2> points, float width, Color color) {
    Shape s = Polyline(std::move(points), width, color);
    s.closed = true;
    return s;
}

Shape Label(std::string text, Vec2 at, float height, Color color, TextAlign align) {
    Shape s;
    s.kind = Shape::Kind::Label;
    s.text = std::move(text);
    s.center = at;
    s.height = height;
    s.color = color;
    s.align = align;
    return s;
}

}  // namespace art

namespace {

// One box being grown.
struct Growing {
    // Inside out at first, so the first finite point replaces both corners.
    Vec2 lo{INFINITY}, hi{-INFINITY};
    void Take(Vec2 p, Vec2 pad) {
        lo = glm::min(lo, p - pad);
        hi = glm::max(hi, p + pad);
    }
    ArtBounds Bounds() const {
        // Still inside out means nothing was taken: return the zero box rather than infinities.
        if (!(lo.x <= hi.x && lo.y <= hi.y)) return {};
        return {lo, hi};
    }
};

}  // namespace

ArtBoxes BoxesOf(const Art& art) {
    Growing shapes, labels;
    const auto take = [&](Vec2 p, Vec2 pad) { shapes.Take(p, pad); };
    for (const Shape& s : art.shapes) {
        switch (s.kind) {
            case Shape::Kind::Rect:
            case Shape::Kind::RoundedRect:
            case Shape::Kind::Ellipse: {
                // A turned box still fits within the circle around its corners.
                const Vec2 half = glm::abs(s.size) * 0.5f;
                // Whole turns such as -720 keep the tight box; a quarter turn already gets the
                // circle, so a 1 by 0.3 box then reaches about 0.52 each way.
                const bool upright = s.degrees == 0.0f || std::fmod(s.degrees, 360.0f) == 0.0f;
                take(s.center, upright ? half : Vec2(glm::length(half)));
                break;
            }
            case Shape::Kind::Polygon:
                for (const Vec2& p : s.points) take(p, Vec2(0.0f));
                break;
            case Shape::Kind::Polyline: {
                // A mitre reaches at most twice the half-width out.
                const Vec2 pad(std::fabs(s.width));
                for (const Vec2& p : s.points) take(p, pad);
                break;
            }
            case Shape::Kind::Label: {
                if (s.text.size() > kMaxTextBytes || !std::isfinite(s.height)) break;
                const float h = std::fabs(s.height);
                const float w = kTextWidthPerByte * h * static_cast<float>(s.text.size());
                // Offset of the left end from the anchor: 10 bytes at height 0.1 give w = 1.2, so
                // -0.6 when centred and -1.2 when right-aligned.
                const float left = s.align == TextAlign::Left ? 0.0f : (s.align == TextAlign::Center ? -0.5f * w : -w);
                labels.Take(s.center + Vec2(left + 0.5f * w, 0.0f), Vec2(0.5f * w, 0.6f * h));
                break;
            }
        }
    }
    // Merge the raw corners, not Bounds(): an empty box's infinities change nothing here, while
    // its zero box would drag the result to the origin.
    Growing all = labels;
    all.lo = glm::min(all.lo, shapes.lo);
    all.hi = glm::max(all.hi, shapes.hi);
    return {shapes.Bounds(), all.Bounds()};
}


ArtBounds BoundsOf(const Art& art) { return BoxesOf(art).withLabels; }

ArtBounds ShapeBoundsOf(const Art& art) { return BoxesOf(art).shapes; }

}  // namespace ruvo
