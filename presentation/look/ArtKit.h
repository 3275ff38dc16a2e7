// ArtKit: the drawing toolkit the game pictures share, on top of the art:: shape builders. A
// picture is drawn in world units about its own middle, then mapped into its unit box (InBox):
// a circle drawn so stays round, and a stroke keeps its width, once the renderer stretches the
// box back to the picture's world size. Outlines come from halos behind the parts they ink.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Art.h"

namespace ruvo::art_kit {

/// A full turn, in radians.
inline constexpr float kTurn = 2.0f * math::kPi;

/// A picture and the world size, in units, it is drawn at.
struct SizedArt {
    const Art* art = nullptr;
    Vec2 size{1.0f, 1.0f};
};

/// `color` moved `amount` (0..1) of the way to `to`, its alpha kept.
Color Mix(Color color, Color to, float amount);
/// `color` moved `amount` (0..1) of the way to white, its alpha kept.
Color Lighter(Color color, float amount);
/// `color` moved `amount` (0..1) of the way to black, its alpha kept.
Color Darker(Color color, float amount);

/// A four-cornered polygon: a bevel's trapezoid, a stripe's parallelogram, a facet.
Shape Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);

/// The point `radius` from the origin in the direction `radians` (counter-clockwise from +x).
Vec2 Polar(float radius, float radians);

/// The points mirrored about the vertical axis (x to -x): the other half of a symmetric body.
std::vector<Vec2> Mirrored(std::vector<Vec2> points);

/// `count` points around an ellipse of full width and height `size`, turned `degrees`, the first
/// at its turned +x end; at most DrawListBuilder::kMaxPolygonCorners, none for a count below 1.
std::vector<Vec2> EllipseRing(Vec2 center, Vec2 size, float degrees, int count);

/// A turned ellipse as a 32-corner polygon: art::Ellipse would come out sheared once the unit
/// box is stretched unevenly.
Shape Oval(Vec2 center, Vec2 size, float degrees, Color color);

/// A ring `width` wide around a circle.
Shape Ring(Vec2 center, float radius, float width, Color color);

/// The part of an unturned ellipse between x0 and x1 (x0 < x1, both inside it): a band across it.
Shape EllipseSlice(Vec2 center, Vec2 size, float x0, float x1, Color color);

/// The points turned `degrees` counter-clockwise about `pivot`.
std::vector<Vec2> Turned(std::vector<Vec2> points, Vec2 pivot, float degrees);

/// A star of `points` tips about `center`, one straight up, `radius` at the tips and `inner`
/// between them; none for fewer than 1 point, and at most half DrawListBuilder::kMaxPolygonCorners.
std::vector<Vec2> StarRing(Vec2 center, float radius, float inner, int points);

/// A four-pointed glint about `center`, `radius` to its tips, one tip up unless turned `degrees`.
Shape Glint(Vec2 center, float radius, Color color, float degrees = 0.0f);

/// A burst of `count` spikes about `center`, `radius` at their tips and `inner` between them,
/// every other spike a little shorter, one pointing up; none for a count below 1, and at most
/// half DrawListBuilder::kMaxPolygonCorners spikes.
std::vector<Vec2> SpikeRing(Vec2 center, float radius, float inner, int count);

/// A drop, its point `tilt` degrees off straight up: the round bottom of `radius` about `center`.
std::vector<Vec2> Drop(Vec2 center, float radius, float tilt);

/// The ground under `line` (drawn from the left edge of a picture of world size `size` to its
/// right edge, in world units about its middle), filled down to the picture's bottom edge.
Shape FilledToBottom(std::vector<Vec2> line, Vec2 size, Color color);

/// The outline behind a shape: the same shape grown by `thickness` all round, in `ink` (a
/// polygon's is a loop along its edge; an open line's reaches past its ends; a label has none
/// and comes back as it is, in `ink`).
Shape Halo(const Shape& shape, float thickness, Color ink);

/// Appends the parts of one body: every part's halo, then every part, so the group gets one
/// outline around its silhouette and none where its parts overlap.
void AddInked(std::vector<Shape>& shapes, const std::vector<Shape>& parts, float thickness, Color ink);
/// AddInked for parts listed in place.
void AddInked(std::vector<Shape>& shapes, std::initializer_list<Shape> parts, float thickness, Color ink);

/// The art `name` of world size `size`, from shapes drawn in world units about its middle: each
/// shape mapped into the unit box, round corners keeping their radius along the longer side,
/// strokes their width as the renderer scales it, labels scaling with the height. A size that
/// is not positive and finite gives an art without shapes.
Art InBox(std::string name, Vec2 size, std::vector<Shape> shapes);

}  // namespace ruvo::art_kit
