/*
 * Builds the pictures of a beach scene from plain shapes: two skies, the sea, the beach, six
 * fruits, the sea's travellers and two particles. A Draw function lists its shapes from back to
 * front, since a later shape covers an earlier one, and InBox turns the finished list into a named
 * Art of a given world size. Fruits and travellers pass their solid parts through AddInked first
 * and push small details such as shines, seeds and eyes afterwards, so those stay without ink. The
 * constants at the end run the Draw functions once, while the program's static objects are being
 * initialised.
 */
#include "games/smoothie/SmoothieArt.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::smoothie_art {
namespace {

// Every picture is drawn in world units about its own middle and mapped into its unit box.
using namespace art_kit;

// The picture constants at the end read this colour during static initialisation, which follows
// the written order within a file, so it has to stay above them.
const Color kInk = Color::Hex(0x2B1B17);
// Ink width shared by the six fruits, in world units. The travellers are drawn with thinner ink,
// 0.04 for the ships and 0.03 for the surfer and the dolphin.
constexpr float kFruitInk = 0.07f;

// ---- Sky, sea and beach ----------------------------------------------------------------------

// Horizontal bands from `top` down to `bottom` colour, over the sky's whole box.
void AddGradient(std::vector<Shape>& shapes, Vec2 size, Color top, Color bottom, int bands) {
    // Bands are equally high: the sea's 6 bands take a sixth of its height each, a sky's 12 a
    // twelfth.
    const float h = size.y / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i) {
        // Middle of band i, counted down from the top edge. The half band keeps band 0 inside the
        // box, with its upper edge at size.y / 2.
        const float y = size.y / 2.0f - h * (static_cast<float>(i) + 0.5f);
        // The extra 0.02 of height makes neighbouring bands overlap, so no seam shows between
        // them. Dividing by bands - 1 gives the first band exactly the top colour and the last
        // exactly the bottom one; with 12 bands, band 11 gets 11 / 11 = 1. This needs at least two
        // bands, as a single one would divide zero by zero.
        shapes.push_back(art::Rect({0.0f, y}, {size.x, h + 0.02f}, Mix(top, bottom, static_cast<float>(i) / (bands - 1))));
    }
}

// Three overlapping ovals, the middle one raised and tallest. Scale multiplies both the offsets
// and the sizes, so a cloud keeps its form at any scale; at 0.6 the left oval sits 0.36 from the
// cloud's middle instead of 0.6.
void AddCloud(std::vector<Shape>& shapes, Vec2 at, float scale, Color color) {
    shapes.push_back(Oval(at + Vec2{-0.6f, 0.0f} * scale, Vec2{1.4f, 0.8f} * scale, 0.0f, color));
    shapes.push_back(Oval(at + Vec2{0.0f, 0.25f} * scale, Vec2{1.5f, 1.1f} * scale, 0.0f, color));
    shapes.push_back(Oval(at + Vec2{0.7f, 0.0f} * scale, Vec2{1.3f, 0.8f} * scale, 0.0f, color));
}

Art DrawDaySky() {
    std::vector<Shape> shapes;
    AddGradient(shapes, kSkySize, Color::Hex(0x3FA9F5), Color::Hex(0xBFE8FF), 12);
    // The pale, half transparent halo goes in before the smaller solid disc, which would otherwise
    // be tinted by it.
    const Vec2 sun{6.5f, 3.4f};
    shapes.push_back(art::Circle(sun, 1.3f, Color::Hex(0xFFE9A0, 0.5f)));
    shapes.push_back(art::Circle(sun, 0.95f, Color::Hex(0xFFD23F)));
    // The smaller a cloud is, the lower its opacity, from 0.9 at full scale to 0.8 at scale 0.6,
    // which makes the small ones look farther away.
    AddCloud(shapes, {-6.0f, 3.6f}, 1.0f, Color::Hex(0xFFFFFF, 0.9f));
    AddCloud(shapes, {1.0f, 2.6f}, 0.7f, Color::Hex(0xFFFFFF, 0.85f));
    AddCloud(shapes, {-10.0f, 1.8f}, 0.6f, Color::Hex(0xFFFFFF, 0.8f));
    return InBox("daySky", kSkySize, std::move(shapes));
}

Art DrawNightSky() {
    std::vector<Shape> shapes;
    AddGradient(shapes, kSkySize, Color::Hex(0x0B1442), Color::Hex(0x2E3F7A), 12);
    const Vec2 stars[] = {{-10.5f, 4.6f}, {-8.2f, 3.1f}, {-6.9f, 4.9f}, {-4.4f, 2.6f}, {-2.5f, 4.3f}, {-0.4f, 3.4f},
                          {1.8f, 4.8f},   {3.0f, 2.4f},  {4.6f, 4.1f},  {8.8f, 2.9f},  {10.6f, 4.5f}, {-9.4f, 1.6f},
                          {0.9f, 1.9f},   {9.9f, 1.4f},  {-5.6f, 1.4f}};
    // Every third star, starting with the first, gets the larger glint: indices 0, 3, 6, 9 and 12
    // of the fifteen.
    for (std::size_t i = 0; i < std::size(stars); ++i)
        shapes.push_back(Glint(stars[i], i % 3 == 0 ? 0.18f : 0.11f, Color::Hex(0xFFF7D6)));
    // The same place as the sun in the day sky, so swapping one sky for the other leaves the light
    // where it was.
    const Vec2 moon{6.5f, 3.4f};
    shapes.push_back(art::Circle(moon, 1.2f, Color::Hex(0xFFF7D6, 0.15f)));
    shapes.push_back(art::Circle(moon, 0.85f, Color::Hex(0xF4F1DE)));
    // The two craters lie inside the disc and must follow it in the list, or the disc would hide
    // them.
    shapes.push_back(art::Circle(moon + Vec2{-0.3f, 0.2f}, 0.17f, Color::Hex(0xD9D4BC)));
    shapes.push_back(art::Circle(moon + Vec2{0.25f, -0.3f}, 0.12f, Color::Hex(0xD9D4BC)));
    return InBox("nightSky", kSkySize, std::move(shapes));
}

Art DrawSea() {
    std::vector<Shape> shapes;
    AddGradient(shapes, kSeaSize, Color::Hex(0x1E6F9F), Color::Hex(0x2EC4B6), 6);
    // Light ripples, a little lighter towards the shore.
    for (int row = 0; row < 5; ++row) {
        // Rows run downwards, from y = 1.2 for row 0 to y = -1.0 for row 4.
        const float y = 1.2f - 0.55f * static_cast<float>(row);
        for (int i = 0; i < 9; ++i) {
            // Odd rows shift by 1.3, about half of the 2.7 step, so ripples do not line up in
            // columns. Row 0 runs from x = -11.0 to 10.6.
            const float x = -11.0f + 2.7f * static_cast<float>(i) + (row % 2 == 0 ? 0.0f : 1.3f);
            // One ripple is a flat-topped bump 0.8 wide and 0.07 high. Opacity grows with the row,
            // from 0.35 at the top to 0.67 in the lowest one.
            shapes.push_back(art::Polyline({{x - 0.4f, y}, {x - 0.15f, y + 0.07f}, {x + 0.15f, y + 0.07f}, {x + 0.4f, y}},
                                           0.05f, Color::Hex(0xFFFFFF, 0.35f + 0.08f * static_cast<float>(row))));
        }
    }
    return InBox("sea", kSeaSize, std::move(shapes));
}

Art DrawBeach() {
    std::vector<Shape> shapes;
    const float top = kBeachSize.y / 2.0f;
    // Foam where the waves meet the sand, then the sand.
    std::vector<Vec2> foam, sand;
    // 49 points from the left edge to the right one, both ends included, so the two edges span the
    // full width of the box.
    for (int i = 0; i <= 48; ++i) {
        const float x = -kBeachSize.x / 2.0f + kBeachSize.x * static_cast<float>(i) / 48.0f;
        foam.push_back({x, top - 0.45f + 0.12f * std::sin(1.3f * x)});
        // The sand's wave is lower, smaller and shifted in phase against the foam's, so the strip
        // between them varies in width, from about 0.06 to 0.24. The sand's edge never rises above
        // the foam's; larger waves or a smaller gap than 0.15 could make them cross and break the
        // strip.
        sand.push_back({x, top - 0.6f + 0.1f * std::sin(1.3f * x + 0.8f)});
    }
    // The foam is filled all the way down and the sand then laid over it, which leaves just the
    // strip between the two edges visible.
    shapes.push_back(FilledToBottom(foam, kBeachSize, Color::Hex(0xF2FBFF)));
    shapes.push_back(FilledToBottom(sand, kBeachSize, Color::Hex(0xF4D58D)));
    for (const Vec2 speck : {Vec2{-9.0f, -0.6f}, Vec2{-4.0f, -0.9f}, Vec2{2.5f, -0.5f}, Vec2{7.0f, -1.0f}, Vec2{10.0f, -0.4f}})
        shapes.push_back(art::Circle(speck, 0.08f, Color::Hex(0xD9B36A)));
    // A palm on the right.
    const Color trunk = Color::Hex(0x8B5A2B);
    shapes.push_back(art::Polyline({{8.2f, -1.1f}, {8.35f, -0.2f}, {8.6f, 0.35f}}, 0.3f, trunk));
    const Color leaf = Color::Hex(0x2D9C48);
    // The angles are in degrees: Oval takes them as they are, while Polar needs radians. Using one
    // angle for both makes a leaf point away from the trunk's top at (8.6, 0.35); at 20 degrees
    // its middle lies about (0.47, 0.17) from there.
    for (const float a : {20.0f, 70.0f, 120.0f, 165.0f, -20.0f})
        shapes.push_back(Oval(Vec2{8.6f, 0.35f} + Polar(0.5f, a * math::kDegToRad), {1.1f, 0.3f}, a, leaf));
    shapes.push_back(art::Circle({8.58f, 0.25f}, 0.12f, Color::Hex(0x6B4226)));
    // A smoothie bar: a striped awning over a counter with a big glass on it.
    shapes.push_back(art::Rect({5.6f, -0.55f}, {2.4f, 0.9f}, Color::Hex(0xC8874B)));
    shapes.push_back(art::Rect({5.6f, -0.15f}, {2.5f, 0.12f}, Color::Hex(0x8B5A2B)));
    // Stripes 0.5 wide at a step of 0.5 touch without gaps, from x = 4.35 to 6.85, just past the
    // counter top on both sides. With an odd count both end stripes are pink.
    for (int i = 0; i < 5; ++i)
        shapes.push_back(art::Rect({4.6f + 0.5f * static_cast<float>(i), 0.95f}, {0.5f, 0.35f},
                                   i % 2 == 0 ? Color::Hex(0xFF6F91) : Color::Hex(0xFFFFFF)));
    shapes.push_back(art::Rect({4.55f, 0.4f}, {0.08f, 0.8f}, Color::Hex(0x8B5A2B)));
    shapes.push_back(art::Rect({6.65f, 0.4f}, {0.08f, 0.8f}, Color::Hex(0x8B5A2B)));
    // The glass stands on the counter at y = -0.1 and widens from 0.5 at its foot to 0.7 at its
    // rim. The straw starts below the rim, at 0.45, and ends above it, at 0.85.
    shapes.push_back(Quad({5.35f, -0.1f}, {5.85f, -0.1f}, {5.95f, 0.55f}, {5.25f, 0.55f}, Color::Hex(0xFF8FA3)));
    shapes.push_back(art::Polyline({{5.7f, 0.45f}, {5.9f, 0.85f}}, 0.05f, Color::Hex(0x3FA9F5)));
    // Fruit painted on the counter's front.
    shapes.push_back(art::Circle({5.1f, -0.6f}, 0.16f, Color::Hex(0xE63946)));
    shapes.push_back(art::Circle({5.6f, -0.6f}, 0.16f, Color::Hex(0xFF9F1C)));
    shapes.push_back(art::Circle({6.1f, -0.6f}, 0.16f, Color::Hex(0x7B2CBF)));
    return InBox("beach", kBeachSize, std::move(shapes));
}

// ---- Fruit --------------------------------------------------------------------------------------

Shape Leaf(Vec2 at, float degrees, float length, Color color = Color::Hex(0x3DA35D)) {
    // The width follows the length, so a leaf 0.6 long is about 0.25 wide.
    return Oval(at, {length, 0.42f * length}, degrees, color);
}

// A translucent white highlight at a fixed tilt. Callers push it after AddInked, so it lies on top
// of the fruit and gets no ink.
Shape Shine(Vec2 at, float r) { return Oval(at, {r, 0.6f * r}, 35.0f, Color::Hex(0xFFFFFF, 0.55f)); }

Art DrawApple() {
    std::vector<Shape> shapes;
    // Two ovals side by side, overlapping in the middle, form the apple's body with its dip at the
    // top, where the stem starts.
    AddInked(shapes,
             {Oval({-0.38f, -0.1f}, {1.25f, 1.55f}, 0.0f, Color::Hex(0xE63946)),
              Oval({0.38f, -0.1f}, {1.25f, 1.55f}, 0.0f, Color::Hex(0xE63946)),
              art::Polyline({{0.0f, 0.5f}, {0.08f, 0.95f}}, 0.12f, Color::Hex(0x6B4226)),
              Leaf({0.38f, 0.85f}, 25.0f, 0.6f)},
             kFruitInk, kInk);
    shapes.push_back(Shine({-0.5f, 0.2f}, 0.4f));
    return InBox("apple", kAppleSize, std::move(shapes));
}

Art DrawOrange() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Circle({0.0f, -0.08f}, 0.95f, Color::Hex(0xFF9F1C)), Leaf({0.3f, 0.92f}, 20.0f, 0.6f)},
             kFruitInk, kInk);
    for (const Vec2 d : {Vec2{0.3f, -0.4f}, Vec2{-0.35f, -0.5f}, Vec2{0.45f, 0.2f}, Vec2{-0.1f, 0.0f}, Vec2{0.0f, -0.75f}})
        shapes.push_back(art::Circle(d, 0.045f, Color::Hex(0xE07A00)));
    shapes.push_back(art::Circle({0.0f, 0.82f}, 0.08f, Color::Hex(0x6B8E23)));
    shapes.push_back(Shine({-0.45f, 0.3f}, 0.35f));
    return InBox("orange", kOrangeSize, std::move(shapes));
}

Art DrawBanana() {
    // A crescent: an outer arc and a flatter inner one, tips at both ends.
    std::vector<Vec2> outline;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        // The outer arc sweeps through the lower part of a circle, from 207 to 333 degrees, and
        // its lowest point is at y = 1.0 - 1.6 = -0.6.
        const float a = math::kPi * (1.15f + 0.7f * static_cast<float>(i) / kSteps);
        outline.push_back(Vec2{0.0f, 1.0f} + Polar(1.6f, a));
    }
    // The inner arc runs backwards, so the outline goes along one edge and returns along the
    // other; in the same direction it would cross itself. Its lowest point is at y = 1.35 - 1.4 =
    // -0.05, which makes the banana 0.55 thick in the middle.
    for (int i = kSteps; i >= 0; --i) {
        const float a = math::kPi * (1.2f + 0.6f * static_cast<float>(i) / kSteps);
        outline.push_back(Vec2{0.0f, 1.35f} + Polar(1.4f, a));
    }
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(outline, Color::Hex(0xFFD93D)), art::Rect({-1.05f, -0.05f}, {0.18f, 0.32f}, Color::Hex(0x7A5C1E)).Rotated(-35.0f)},
             kFruitInk, kInk);
    shapes.push_back(art::Polyline({{-0.8f, -0.25f}, {0.0f, -0.48f}, {0.8f, -0.25f}}, 0.07f, Color::Hex(0xE0B400)));
    shapes.push_back(art::Circle({1.12f, -0.12f}, 0.08f, Color::Hex(0x4A3A12)));
    return InBox("banana", kBananaSize, std::move(shapes));
}

Art DrawStrawberry() {
    std::vector<Shape> shapes;
    std::vector<Vec2> body = Drop({0.0f, 0.25f}, 0.85f, 180.0f);
    AddInked(shapes,
             {art::Polygon(body, Color::Hex(0xE5383B)), art::Polygon(StarRing({0.0f, 0.72f}, 0.55f, 0.4f, 5), Color::Hex(0x3DA35D)),
              art::Rect({0.0f, 1.0f}, {0.1f, 0.3f}, Color::Hex(0x3DA35D))},
             kFruitInk, kInk);
    for (const Vec2 s : {Vec2{-0.4f, 0.3f}, Vec2{0.0f, 0.2f}, Vec2{0.4f, 0.3f}, Vec2{-0.2f, -0.15f}, Vec2{0.2f, -0.15f},
                         Vec2{0.0f, -0.5f}, Vec2{-0.45f, -0.05f}, Vec2{0.45f, -0.05f}})
        shapes.push_back(Oval(s, {0.07f, 0.11f}, 0.0f, Color::Hex(0xFFE66D)));
    return InBox("strawberry", kStrawberrySize, std::move(shapes));
}

Art DrawWatermelon() {
    // A slice: the rind's half disc, the white, the red flesh, black seeds.
    const auto half = [](float r, Color c) {
        std::vector<Vec2> points;
        // Angles from pi to two pi give the lower half of a circle, and the polygon closes along
        // the flat cut at y = 0.575. That is half the rind's radius of 1.15, so the slice reaches
        // down to -0.575 and is centred on zero.
        for (int i = 0; i <= 24; ++i) points.push_back(Vec2{0.0f, 0.575f} + Polar(r, math::kPi + math::kPi * static_cast<float>(i) / 24));
        return art::Polygon(points, c);
    };
    std::vector<Shape> shapes;
    // The three half discs share one centre, so their cuts line up and the radii alone set the
    // layers: 0.15 of rind and 0.1 of white. They must be added from largest to smallest, and only
    // the rind is inked.
    AddInked(shapes, {half(1.15f, Color::Hex(0x2D9C48))}, kFruitInk, kInk);
    shapes.push_back(half(1.0f, Color::Hex(0xE9F5DB)));
    shapes.push_back(half(0.9f, Color::Hex(0xFF4D6D)));
    for (const Vec2 s : {Vec2{-0.45f, 0.22f}, Vec2{0.0f, 0.07f}, Vec2{0.45f, 0.22f}, Vec2{-0.2f, -0.13f}, Vec2{0.25f, -0.13f}})
        shapes.push_back(Oval(s, {0.09f, 0.15f}, 0.0f, Color::Hex(0x1B1B1B)));
    return InBox("watermelon", kWatermelonSize, std::move(shapes));
}

Art DrawGrapes() {
    std::vector<Shape> shapes;
    std::vector<Shape> berries;
    const Vec2 at[] = {{-0.55f, 0.45f}, {0.0f, 0.5f}, {0.55f, 0.45f}, {-0.28f, 0.0f}, {0.28f, 0.0f},
                       {-0.55f, 0.0f},  {0.55f, 0.0f}, {0.0f, -0.45f}, {-0.3f, -0.45f}, {0.3f, -0.45f}, {0.0f, -0.85f}};
    for (const Vec2 p : at) berries.push_back(art::Circle(p, 0.3f, Color::Hex(0x7B2CBF)));
    berries.push_back(art::Polyline({{0.0f, 0.75f}, {0.1f, 1.1f}}, 0.1f, Color::Hex(0x6B4226)));
    berries.push_back(Leaf({0.45f, 0.95f}, 15.0f, 0.6f));
    // Berries, stem and leaf are collected first and inked in a single call, with the stem and
    // leaf last so that they lie over the berries.
    AddInked(shapes, berries, kFruitInk, kInk);
    // A second pass over the same positions, after all berries are in place; highlights added
    // berry by berry could be covered by the next, overlapping berry.
    for (const Vec2 p : at) shapes.push_back(art::Circle(p + Vec2{-0.1f, 0.1f}, 0.07f, Color::Hex(0xFFFFFF, 0.5f)));
    return InBox("grapes", kGrapesSize, std::move(shapes));
}

// ---- The sea's travellers -------------------------------------------------------------------------

Art DrawSailboat() {
    std::vector<Shape> shapes;
    AddInked(shapes,
             {Quad({-0.75f, -0.3f}, {0.8f, -0.3f}, {0.55f, -0.6f}, {-0.55f, -0.6f}, Color::Hex(0xB5651D)),
              art::Rect({0.0f, 0.15f}, {0.06f, 0.95f}, Color::Hex(0x6B4226)),
              art::Polygon({{0.05f, 0.6f}, {0.05f, -0.2f}, {0.6f, -0.2f}}, Color::Hex(0xFFFFFF)),
              art::Polygon({{-0.05f, 0.5f}, {-0.05f, -0.2f}, {-0.5f, -0.2f}}, Color::Hex(0xFF6F61))},
             0.04f, kInk);
    return InBox("sailboat", kShipSize, std::move(shapes));
}

Art DrawSteamer() {
    std::vector<Shape> shapes;
    AddInked(shapes,
             {Quad({-0.8f, -0.2f}, {0.8f, -0.2f}, {0.6f, -0.6f}, {-0.65f, -0.6f}, Color::Hex(0x1D3557)),
              art::Rect({-0.05f, 0.0f}, {1.0f, 0.4f}, Color::Hex(0xF1FAEE)),
              art::Rect({0.2f, 0.4f}, {0.22f, 0.45f}, Color::Hex(0xE63946))},
             0.04f, kInk);
    // Four portholes at x = -0.4, -0.18, 0.04 and 0.26, all within the cabin, which spans -0.55 to
    // 0.45.
    for (int i = 0; i < 4; ++i) shapes.push_back(art::Circle({-0.4f + 0.22f * static_cast<float>(i), 0.0f}, 0.05f, Color::Hex(0x457B9D)));
    shapes.push_back(art::Circle({0.4f, 0.6f}, 0.12f, Color::Hex(0xDDDDDD, 0.8f)));
    return InBox("steamer", kShipSize, std::move(shapes));
}

Art DrawSurfer() {
    std::vector<Shape> shapes;
    // The board comes first, so the feet are drawn over it. The legs are one bent line whose top,
    // (0, -0.05), is also where the body starts.
    AddInked(shapes,
             {Oval({0.0f, -0.4f}, {0.85f, 0.14f}, 0.0f, Color::Hex(0xFFC93C)),
              art::Polyline({{-0.12f, -0.35f}, {0.0f, -0.05f}, {0.12f, -0.35f}}, 0.07f, Color::Hex(0x1D3557)),
              art::Polyline({{0.0f, -0.05f}, {0.02f, 0.25f}}, 0.12f, Color::Hex(0xE76F51)),
              art::Polyline({{-0.25f, 0.2f}, {0.0f, 0.15f}, {0.25f, 0.22f}}, 0.05f, Color::Hex(0xE0A96D)),
              art::Circle({0.03f, 0.37f}, 0.1f, Color::Hex(0xE0A96D))},
             0.03f, kInk);
    return InBox("surfer", kSurferSize, std::move(shapes));
}

Art DrawDolphin() {
    // An arched back over a flatter belly, a fin on top and the tail down at the left; drawn
    // about the middle of its own box.
    std::vector<Vec2> body;
    // The back runs from right to left and peaks at y = 0.5 - 0.4 = 0.1, where the fin is
    // attached.
    for (int i = 0; i <= 16; ++i) body.push_back(Polar(0.5f, math::kPi * (0.15f + 0.7f * static_cast<float>(i) / 16)) + Vec2{0.0f, -0.4f});
    // The belly returns from left to right to close the outline, peaking at y = -0.01, so the body
    // is 0.11 thick in the middle. Changing either arc also means checking the fin, tail and eye,
    // which are placed by hand.
    for (int i = 16; i >= 0; --i) body.push_back(Polar(0.34f, math::kPi * (0.1f + 0.8f * static_cast<float>(i) / 16)) + Vec2{0.0f, -0.35f});
    std::vector<Shape> shapes;
    AddInked(shapes,
             {art::Polygon(body, Color::Hex(0x5B8DB8)),
              art::Polygon({{-0.05f, 0.1f}, {0.12f, 0.3f}, {0.15f, 0.07f}}, Color::Hex(0x5B8DB8)),
              art::Polygon({{-0.45f, -0.2f}, {-0.62f, -0.1f}, {-0.55f, -0.35f}}, Color::Hex(0x5B8DB8))},
             0.03f, kInk);
    shapes.push_back(art::Circle({0.3f, -0.05f}, 0.03f, kInk));
    return InBox("dolphin", kDolphinSize, std::move(shapes));
}

Art DrawSparkle() {
    return InBox("sparkle", kParticleSize, {Glint({0.0f, 0.0f}, 0.15f, Color::Hex(0xFFFFFF))});
}

Art DrawShootingStar() {
    // The faint trail comes from the upper left and the glint sits just past its lower end, so the
    // star appears to fall down to the right.
    return InBox("shootingStar", kParticleSize,
                 {art::Polyline({{-0.15f, 0.15f}, {0.05f, -0.05f}}, 0.03f, Color::Hex(0xFFFFFF, 0.5f)),
                  Glint({0.07f, -0.07f}, 0.08f, Color::Hex(0xFFFFFF))});
}

}  // namespace

// These are filled at run time before main, and the order between source files is not fixed, so
// another file's static initialiser must not rely on them being ready.
const Art kDaySky = DrawDaySky();
const Art kNightSky = DrawNightSky();
const Art kSea = DrawSea();
const Art kBeach = DrawBeach();
const Art kApple = DrawApple();
const Art kOrange = DrawOrange();
const Art kBanana = DrawBanana();
const Art kStrawberry = DrawStrawberry();
const Art kWatermelon = DrawWatermelon();
const Art kGrapes = DrawGrapes();
const Art kSailboat = DrawSailboat();
const Art kSteamer = DrawSteamer();
const Art kSurfer = DrawSurfer();
const Art kDolphin = DrawDolphin();
const Art kSparkle = DrawSparkle();
const Art kShootingStar = DrawShootingStar();

}  // namespace ruvo::smoothie_art
