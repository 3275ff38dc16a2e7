/*
 * Builds point lists and shapes in world units, outlines them and maps them into a unit box. Point
 * makers such as EllipseRing and StarRing feed polygons or loops, Halo and AddInked put ink behind
 * them, and InBox comes last because it divides every length by the picture's size. Thicknesses
 * are world lengths too, so outlines have to be added before that step.
 */
#include "presentation/look/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/DrawListBuilder.h"

namespace ruvo::art_kit {

Color Mix(Color color, Color to, float amount) {
    return {color.r + (to.r - color.r) * amount, color.g + (to.g - color.g) * amount, color.b + (to.b - color.b) * amount, color.a};
}
Color Lighter(Color color, float amount) { return Mix(color, Color::White(), amount); }
Color Darker(Color color, float amount) { return Mix(color, Color{0.0f, 0.0f, 0.0f, 1.0f}, amount); }

Shape Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) { return art::Polygon({a, b, c, d}, color); }

Vec2 Polar(float radius, float radians) { return {radius * std::cos(radians), radius * std::sin(radians)}; }

// The order of the points stays the same, so the mirrored outline runs round in the opposite
// direction.
std::vector<Vec2> Mirrored(std::vector<Vec2> points) {
    for (Vec2& p : points) p.x = -p.x;
    return points;
}

std::vector<Vec2> EllipseRing(Vec2 center, Vec2 size, float degrees, int count) {
    // More corners than a polygon may have would never be drawn.
    count = std::clamp(count, 0, DrawListBuilder::kMaxPolygonCorners);
    std::vector<Vec2> ring;
    const float turn = degrees * math::kDegToRad;
    for (int i = 0; i < count; ++i) {
        // The point is placed on the unturned ellipse first and rotated afterwards, which keeps
        // the axes' lengths intact. The step stops short of a full turn, so the first point is not
        // repeated: 4 points on a size of (2, 1) give (1, 0), (0, 0.5), (-1, 0) and (0, -0.5)
        // before turning.
        const Vec2 p = 0.5f * size * Polar(1.0f, kTurn * static_cast<float>(i) / static_cast<float>(count));
        ring.push_back(center + Vec2(p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)));
    }
    return ring;
}

Shape Oval(Vec2 center, Vec2 size, float degrees, Color color) {
    return art::Polygon(EllipseRing(center, size, degrees, 32), color);
}

Shape Ring(Vec2 center, float radius, float width, Color color) {
    return art::Loop(EllipseRing(center, Vec2(2.0f * radius), 0.0f, 24), width, color);
}

Shape EllipseSlice(Vec2 center, Vec2 size, float x0, float x1, Color color) {
    constexpr int kSteps = 8;
    std::vector<Vec2> top, corners;
    for (int i = 0; i <= kSteps; ++i) {
        const float x = x0 + (x1 - x0) * static_cast<float>(i) / kSteps;
        // The distance from the centre as a share of the half width. Rounding can push it just
        // past 1 at the ellipse's end, and without the clamp the square root below would get a
        // negative number and yield NaN.
        const float u = std::clamp(2.0f * (x - center.x) / size.x, -1.0f, 1.0f);
        const float dy = 0.5f * size.y * std::sqrt(1.0f - u * u);
        top.push_back({x, center.y + dy});
        corners.push_back({x, center.y - dy});
    }
    // The lower edge runs from x0 to x1, so the upper one is added backwards; in the same
    // direction the outline would cross itself. The result has 18 corners.
    corners.insert(corners.end(), top.rbegin(), top.rend());
    return art::Polygon(std::move(corners), color);
}

std::vector<Vec2> Turned(std::vector<Vec2> points, Vec2 pivot, float degrees) {
    const float c = std::cos(degrees * math::kDegToRad), s = std::sin(degrees * math::kDegToRad);
    for (Vec2& p : points) {
        const Vec2 d = p - pivot;
        p = pivot + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
    return points;
}

std::vector<Vec2> StarRing(Vec2 center, float radius, float inner, int points) {
    // Two corners a tip; the cap also keeps 2 × points from overflowing.
    points = std::clamp(points, 0, DrawListBuilder::kMaxPolygonCorners / 2);
    std::vector<Vec2> ring;
    // Even corners are tips and odd ones the notches between them. Five points make 10 corners 36
    // degrees apart, starting straight up.
    for (int i = 0; i < 2 * points; ++i)
        ring.push_back(center + Polar(i % 2 == 0 ? radius : inner,
                                      0.5f * math::kPi + kTurn * static_cast<float>(i) / static_cast<float>(2 * points)));
    return ring;
}

Shape Glint(Vec2 center, float radius, Color color, float degrees) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(center + Polar(i % 2 == 0 ? radius : 0.22f * radius,
                                         kTurn * static_cast<float>(i) / 8.0f + 0.5f * math::kPi + degrees * math::kDegToRad));
    return art::Polygon(std::move(corners), color);
}

std::vector<Vec2> SpikeRing(Vec2 center, float radius, float inner, int count) {
    // Two corners a spike; the cap also keeps 2 × count from overflowing.
    count = std::clamp(count, 0, DrawListBuilder::kMaxPolygonCorners / 2);
    std::vector<Vec2> ring;
    for (int i = 0; i < 2 * count; ++i) {
        const float a = kTurn * static_cast<float>(i) / static_cast<float>(2 * count) + 0.5f * math::kPi;
        // Tips fall on even corners: multiples of 4 get the full radius, the others 0.86 of it. An
        // odd count puts two full spikes side by side where the ring closes, as with 5, whose
        // first and last tips are both full.
        const float r = i % 2 == 1 ? inner : (i % 4 == 0 ? radius : 0.86f * radius);
        ring.push_back(center + Polar(r, a));
    }
    return ring;
}

std::vector<Vec2> Drop(Vec2 center, float radius, float tilt) {
    // Angles grow counter-clockwise, so a positive tilt leans the point to the left.
    const float up = (90.0f + tilt) * math::kDegToRad;
    // Tangents from a point two radii away touch a circle 60 degrees off the line to that point,
    // since cos 60° is 0.5. A tip at 2.05 radii therefore runs into the round part almost without
    // a kink.
    std::vector<Vec2> corners = {center + Polar(2.05f * radius, up)};
    // The round part, from 60 degrees one side of the point to 60 the other, the long way round.
    for (int i = 0; i <= 16; ++i)
        corners.push_back(center + Polar(radius, up - (60.0f + 240.0f * static_cast<float>(i) / 16.0f) * math::kDegToRad));
    return corners;
}

Shape FilledToBottom(std::vector<Vec2> line, Vec2 size, Color color) {
    // Bottom right comes before bottom left because the line ends at the right edge; swapped, the
    // sides would cross.
    line.push_back({0.5f * size.x, -0.5f * size.y});
    line.push_back({-0.5f * size.x, -0.5f * size.y});
    return art::Polygon(std::move(line), color);
}

Shape Halo(const Shape& shape, float thickness, Color ink) {
    Shape halo = shape;
    halo.color = ink;
    switch (shape.kind) {
        case Shape::Kind::Rect:
        case Shape::Kind::RoundedRect:
        case Shape::Kind::Ellipse:
            // The size grows by the thickness on both sides, hence twice; the radius grows once,
            // which keeps rounded corners concentric.
            halo.size += Vec2(2.0f * thickness);
            halo.radius += thickness;
            break;
        case Shape::Kind::Polygon:
            // Half of the loop's width falls inside the polygon, where the part drawn later covers
            // it, leaving one thickness visible outside.
            return art::Loop(shape.points, 2.0f * thickness, ink);
        case Shape::Kind::Polyline:
            halo.width += 2.0f * thickness;
            // Strokes end flat at their last points: the halo reaches past them to outline the ends.
            if (!shape.closed && shape.points.size() >= 2) {
                const auto lengthen = [&](Vec2& end, Vec2 inner) {
                    const Vec2 along = end - inner;
                    // Two coinciding points have no direction, and normalizing a zero vector would
                    // put NaN into the outline. Otherwise an end at (1, 0) reached from (0, 0)
                    // moves to (1.05, 0) for a thickness of 0.05.
                    if (glm::length(along) > 0.0f) end += glm::normalize(along) * thickness;
                };
                lengthen(halo.points.front(), shape.points[1]);
                lengthen(halo.points.back(), shape.points[shape.points.size() - 2]);
            }
            break;
        case Shape::Kind::Label:
            break;
    }
    return halo;
}

void AddInked(std::vector<Shape>& shapes, const std::vector<Shape>& parts, float thickness, Color ink) {
    // All halos go in before the first part; pairing each halo with its part would draw ink over
    // the neighbours already placed. The parts must not be the same vector as the shapes, which
    // grows during this loop.
    for (const Shape& part : parts) shapes.push_back(Halo(part, thickness, ink));
    shapes.insert(shapes.end(), parts.begin(), parts.end());
}

void AddInked(std::vector<Shape>& shapes, std::initializer_list<Shape> parts, float thickness, Color ink) {
    AddInked(shapes, std::vector<Shape>(parts), thickness, ink);
}

Art InBox(std::string name, Vec2 size, std::vector<Shape> shapes) {
    // Rejects zero, negative and non-finite sizes before they become divisors below.
    if (!(math::IsFinite(size) && size.x > 0.0f && size.y > 0.0f)) return Art{std::move(name), {}};
    // For a box of 1.6 by 2.2 this is about 1.88, so a stroke 0.15 wide is stored as roughly 0.08.
    const float lengthScale = std::sqrt(size.x * size.y);  // how the renderer scales stroke widths
    for (Shape& shape : shapes) {
        shape.center /= size;
        shape.size /= size;
        shape.radius /= std::max(size.x, size.y);  // round corners keep their radius along the longer side
        shape.width /= lengthScale;
        shape.height /= size.y;  // a label's letters scale with the box's height
        for (Vec2& p : shape.points) p /= size;
    }
    return Art{std::move(name), std::move(shapes)};
}

}  // namespace ruvo::art_kit
