// Art: the small description every picture is drawn from (there are no image files). An art is
// a named list of shapes in its own unit box — x and y from -0.5 to 0.5, y up — painted in order,
// each in its own colour. Placing the art (DrawListBuilder::AddArt) stretches that box to the
// size asked for; shapes may reach outside it (a tail, a shadow).
//
// Scenes write art as plain data with the builder functions in ruvo::art:
//
//     const Art kSurfboard{"surfboard", {
//         art::RoundedRect({0.0f, 0.0f}, {1.0f, 0.3f}, 0.15f, Color::Hex(0xF2C14E)),
//         art::Rect({0.0f, 0.0f}, {0.9f, 0.06f}, Color::Hex(0xD1495B)),
//     }};
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace ruvo {

struct Shape {
    enum class Kind : std::uint8_t { Rect, RoundedRect, Ellipse, Polygon, Polyline, Label };

    Kind kind = Kind::Rect;
    Color color;
    /// Rect, RoundedRect, Ellipse: the middle and the full width and height. Label: the anchor
    /// (see align), at the vertical middle of the line.
    Vec2 center{0.0f};
    Vec2 size{0.0f};
    /// RoundedRect: the corner radius (at most half the shorter side).
    float radius = 0.0f;
    /// Rect, RoundedRect, Ellipse: a turn about the centre, degrees counter-clockwise.
    float degrees = 0.0f;
    /// Polygon: the corners of a simple polygon, either winding, concave allowed.
    /// Polyline: the points of the line.
    std::vector<Vec2> points;
    /// Polyline: the stroke width; closed joins the last point back to the first.
    float width = 0.0f;
    bool closed = false;
    /// Label: one line of UTF-8 text, always drawn upright, `height` tall (the font size).
    std::string text;
    float height = 0.0f;
    TextAlign align = TextAlign::Center;
    bool bold = false;

    /// This shape turned by `turn` degrees counter-clockwise about its centre (Rect,
    /// RoundedRect, Ellipse; other shapes are unchanged).
    Shape Rotated(float turn) const;
    /// This label in the bold face.
    Shape Bold() const;
};

/// A named picture: its shapes, painted first to last.
struct Art {
    std::string name;
    std::vector<Shape> shapes;
};

namespace art {

Shape Rect(Vec2 center, Vec2 size, Color color);
Shape RoundedRect(Vec2 center, Vec2 size, float cornerRadius, Color color);
/// `size` is the full width and height, as for Rect.
Shape Ellipse(Vec2 center, Vec2 size, Color color);
Shape Circle(Vec2 center, float radius, Color color);
Shape Polygon(std::vector<Vec2> corners, Color color);
/// An open line through the points, `width` wide, with square-cut ends.
Shape Polyline(std::vector<Vec2> points, float width, Color color);
/// A closed outline through the points, `width` wide.
Shape Loop(std::vector<Vec2> points, float width, Color color);
/// A text line at `at`, `height` art units tall (the font size).
Shape Label(std::string text, Vec2 at, float height, Color color, TextAlign align = TextAlign::Center);

}  // namespace art

/// The smallest axis-aligned box holding every shape of the art, in its own units; labels count
/// with an upper estimate of their width (kTextWidthPerByte), except those never drawn (longer
/// than kMaxTextBytes, or of a non-finite height). An art without shapes has an empty box at
/// the origin.
struct ArtBounds {
    Vec2 min{0.0f}, max{0.0f};
};
ArtBounds BoundsOf(const Art& art);
/// The same box leaving the labels out.
ArtBounds ShapeBoundsOf(const Art& art);
/// Both boxes, in one pass over the shapes.
struct ArtBoxes {
    ArtBounds shapes, withLabels;
};
ArtBoxes BoxesOf(const Art& art);

}  // namespace ruvo
