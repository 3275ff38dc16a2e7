/*
 * Draws the pictures of an undersea scene as lists of vector shapes: backdrop tiles, a diver in
 * three looks, fish, shells, jellyfish, bubbles and small band pieces. The helpers append shapes
 * in paint order, later ones over earlier ones, and InBox ties a finished list to a name and a box
 * size. The public functions build their pictures on first use and hand out constant references to
 * them, so callers share one copy. Changing looks, such as the pressed bubble, are separate
 * pictures to choose between.
 */
#include "games/scuba/ScubaArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "presentation/look/RuvoArt.h"

namespace ruvo::scuba_art {
namespace {

using namespace art_kit;

constexpr Color kInk = Color::Hex(0x14263A);
// Tiles are drawn around their centre, so x runs from -kHalfW to kHalfW and y from -kHalfH to
// kHalfH.
constexpr float kHalfW = kSeaTileSize.x / 2.0f;
constexpr float kHalfH = kSeaTileSize.y / 2.0f;

// A ridge across a sea tile from its left edge to its right: `bumps` whole sine bumps (so every
// tile's ends meet at the ridge's base) plus a ripple of `detail` bumps for rough rock.
std::vector<Vec2> Ridge(float base, float height, int bumps, int detail, float roughness) {
    std::vector<Vec2> line;
    // 96 steps give 97 points; the loop includes both ends, so the line reaches the tile's left
    // and right edges exactly.
    constexpr int kSteps = 96;
    for (int i = 0; i <= kSteps; ++i) {
        const float u = static_cast<float>(i) / kSteps;
        // Half a turn per bump makes s zero at both edges for a whole number of bumps, and
        // squaring it turns each half wave into an upward hump. Three bumps have their crests at u
        // = 1/6, 1/2 and 5/6.
        const float s = std::sin(kTurn * static_cast<float>(bumps) * u / 2.0f);
        const float r = std::sin(kTurn * static_cast<float>(detail) * u);
        // The ripple is multiplied by s, so it too dies out at the edges and leaves them at base.
        // With base -5.2, height 3.2, 3 bumps and 11 ripples, the middle crest (u = 0.5, where the
        // ripple is zero) lies at -2.0.
        line.push_back({-kHalfW + u * kSeaTileSize.x, base + height * s * s + roughness * r * s});
    }
    return line;
}

Art FarWater(std::string name, float rayShift) {
    std::vector<Shape> shapes;
    // Bands of water, darker with depth.
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        const float u = static_cast<float>(i) / kBands;
        // The middle of band i, counted from the bottom: the lowest one lies half a band above the
        // tile's lower edge.
        const float y = -kHalfH + kSeaTileSize.y * (u + 0.5f / kBands);
        // The extra 0.02 makes neighbouring bands overlap, so no hairline shows between them. The
        // colour moves with u from pure deep water in the lowest band to 7/8 of the way to the
        // light blue in the top one.
        shapes.push_back(art::Rect({0.0f, y}, {kSeaTileSize.x, kSeaTileSize.y / kBands + 0.02f},
                                   Mix(kDeepWater, Color::Hex(0x3FA7D6), u)));
    }
    // Rays of light slanting down from the surface; none crosses a tile's ends.
    for (int i = 0; i < 4; ++i) {
        // Rays start 5.5 apart. At a shift of 0 the first one begins 3.5 from the left edge and
        // its foot slants 2.2 back, which still leaves 1.3 to the edge; a shift well below zero
        // would push it over.
        const float x = -kHalfW + 3.5f + 5.5f * static_cast<float>(i) + rayShift;
        // Widths alternate between 0.8 and 1.3, and the lower edge below is twice as wide as the
        // upper one, so the light spreads as it sinks.
        const float w = 0.8f + 0.5f * static_cast<float>(i % 2);
        shapes.push_back(Quad({x, kHalfH}, {x + w, kHalfH}, {x - 2.2f + w * 2.0f, -kHalfH * 0.4f}, {x - 2.2f, -kHalfH * 0.4f},
                              Color::Hex(0xD9F4FF, 0.12f)));
    }
    // The rippled underside of the surface.
    for (int i = 0; i < 8; ++i)
        shapes.push_back(Oval({-kHalfW + 1.5f + 3.0f * static_cast<float>(i), kHalfH - 0.25f}, {2.4f, 0.25f}, 0.0f,
                              Color::Hex(0xE6FAFF, 0.25f)));
    return InBox(std::move(name), kSeaTileSize, std::move(shapes));
}

Art MiddleReef(std::string name, int bumps, int detail) {
    std::vector<Shape> shapes;
    // The far ridge goes in first because the near one is painted over it. It crests around -2.0
    // and the near one around -4.0, so a strip of the far rock stays visible.
    shapes.push_back(FilledToBottom(Ridge(-5.2f, 3.2f, bumps, detail, 0.35f), kSeaTileSize, Color::Hex(0x1D5F7A, 0.85f)));
    // One more bump and two more ripples than the far ridge keep the two outlines from running
    // parallel.
    shapes.push_back(FilledToBottom(Ridge(-5.8f, 1.8f, bumps + 1, detail + 2, 0.2f), kSeaTileSize, Color::Hex(0x17506A)));
    return InBox(std::move(name), kSeaTileSize, std::move(shapes));
}

// A branching coral fan rooted at `root`, `height` tall.
void AddCoralFan(std::vector<Shape>& shapes, Vec2 root, float height, Color color) {
    // The stroke grows with the fan, so small and large corals keep the same proportions: 0.14 for
    // a height of 2, 0.21 for 3.
    const float stroke = 0.14f * height / 2.0f;
    for (const float lean : {-35.0f, -12.0f, 12.0f, 35.0f}) {
        // Angles count from straight up. The stem bends outwards on its way: a lean of 35 degrees
        // up to 55% of the height becomes 49 at the tip, and the side twig leaves at 77.
        const Vec2 mid = root + Polar(height * 0.55f, math::kPi / 2.0f + lean * math::kPi / 180.0f);
        const Vec2 tip = root + Polar(height, math::kPi / 2.0f + lean * 1.4f * math::kPi / 180.0f);
        shapes.push_back(art::Polyline({root, mid, tip}, stroke, color));
        shapes.push_back(art::Polyline({mid, mid + Polar(height * 0.3f, math::kPi / 2.0f + lean * 2.2f * math::kPi / 180.0f)},
                                       stroke * 0.8f, color));
        shapes.push_back(art::Circle(tip, stroke * 0.7f, Lighter(color, 0.3f)));
    }
}

// A strand of weed: a wavy ribbon from `root`, bending `sway` sideways.
void AddWeed(std::vector<Shape>& shapes, Vec2 root, float height, float sway) {
    std::vector<Vec2> line;
    for (int i = 0; i <= 8; ++i) {
        const float u = static_cast<float>(i) / 8.0f;
        // The squared term keeps the foot upright and moves the bend to the top. The ripple makes
        // one and a half waves and is back at zero at u = 1, so the tip ends exactly `sway` to the
        // side: a strand 3.2 tall with sway 0.6 ends at (0.6, 3.2) from its root.
        line.push_back(root + Vec2{sway * u * u + 0.15f * std::sin(u * kTurn * 1.5f), height * u});
    }
    // The same line twice: a broad dark leaf, then a thin light rib that must come second to be
    // seen.
    shapes.push_back(art::Polyline(line, 0.16f, Color::Hex(0x2E8B57)));
    shapes.push_back(art::Polyline(line, 0.05f, Color::Hex(0x6FCF97)));
}

Art NearReef(std::string name, float shift) {
    std::vector<Shape> shapes;
    // The rock starts 0.3 above the sea floor's top. The shift below moves only the plants and
    // corals, not the ridge, because a shifted ridge would no longer meet its neighbour at the
    // tile's edge.
    const float ground = kSeaFloorTop + 0.3f;
    // Everything sits well inside the tile, so the tiles' ends meet on bare rock.
    shapes.push_back(FilledToBottom(Ridge(ground, 0.9f, 3, 7, 0.1f), kSeaTileSize, Color::Hex(0x2F6F73)));
    AddWeed(shapes, {-9.0f + shift, ground}, 3.2f, 0.6f);
    AddWeed(shapes, {-8.4f + shift, ground}, 2.4f, -0.4f);
    AddCoralFan(shapes, {-5.5f + shift, ground + 0.3f}, 2.4f, Color::Hex(0xFF7F66));
    AddInked(shapes, {Oval({-1.5f + shift, ground + 0.5f}, {2.0f, 1.3f}, 0.0f, Color::Hex(0xE8A33D))}, 0.06f, kInk);
    // Five folds 0.3 apart, from 0.6 left to 0.6 right of the coral's middle, so they stay within
    // its half width of 1.0. They follow the inked body in the list to lie on top of it.
    for (int i = -2; i <= 2; ++i)  // the brain coral's folds
        shapes.push_back(art::Polyline({{-1.5f + shift + 0.3f * static_cast<float>(i), ground + 0.0f},
                                        {-1.4f + shift + 0.3f * static_cast<float>(i), ground + 0.5f},
                                        {-1.55f + shift + 0.3f * static_cast<float>(i), ground + 0.95f}},
                                       0.05f, Color::Hex(0xB5702A)));
    AddCoralFan(shapes, {2.5f + shift, ground + 0.2f}, 3.0f, Color::Hex(0xD15FA8));
    AddWeed(shapes, {5.2f + shift, ground}, 2.8f, 0.5f);
    AddCoralFan(shapes, {7.8f + shift, ground + 0.3f}, 1.8f, Color::Hex(0xF5C542));
    AddWeed(shapes, {9.3f + shift, ground}, 2.0f, -0.5f);
    return InBox(std::move(name), kSeaTileSize, std::move(shapes));
}

Art SeaFloor(std::string name, float shift) {
    std::vector<Shape> shapes;
    shapes.push_back(FilledToBottom(Ridge(kSeaFloorTop, 0.25f, 4, 9, 0.04f), kSeaTileSize, Color::Hex(0xE6CF94)));
    for (int i = 0; i < 7; ++i) {  // ripples and pebbles
        // Seven groups, 3.3 apart, the first 1.8 in from the left edge; the shift moves them
        // sideways, while the sand's outline stays put so that tiles still join.
        const float x = -kHalfW + 1.8f + 3.3f * static_cast<float>(i) + shift;
        shapes.push_back(art::Polyline({{x - 0.6f, kSeaFloorTop - 0.5f}, {x, kSeaFloorTop - 0.35f}, {x + 0.6f, kSeaFloorTop - 0.5f}},
                                       0.06f, Color::Hex(0xC9AE6E)));
        // The remainder by 3 staggers the pebbles at 0.9, 1.1 and 1.3 below the sand's top, which
        // breaks up what would be a straight row.
        shapes.push_back(Oval({x + 1.2f, kSeaFloorTop - 0.9f - 0.2f * static_cast<float>(i % 3)}, {0.3f, 0.14f}, 0.0f,
                              Color::Hex(0x9C8A66)));
    }
    return InBox(std::move(name), kSeaTileSize, std::move(shapes));
}

// The diver's gear, in the body's world units: the tank goes behind him, the rest in front.
std::vector<Shape> Tank() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::RoundedRect({0.52f, -0.15f}, {0.32f, 0.95f}, 0.15f, Color::Hex(0xF2C230))}, 0.05f, kInk);
    shapes.push_back(art::Rect({0.52f, -0.15f}, {0.32f, 0.08f}, Color::Hex(0x3A3A3A)));
    // The valve's top edge is at 0.37 + 0.05 = 0.42, which is where the hose in Gear starts;
    // moving the tank means moving that first hose point too.
    shapes.push_back(art::Rect({0.52f, 0.37f}, {0.1f, 0.1f}, Color::Hex(0x8A8F96)));
    return shapes;
}

std::vector<Shape> Gear(Color glass) {
    std::vector<Shape> shapes;
    // The hose from the tank's valve to the mouthpiece.
    shapes.push_back(art::Polyline({{0.52f, 0.42f}, {0.42f, 0.5f}, {0.3f, 0.36f}, {0.1f, 0.28f}}, 0.06f, Color::Hex(0x263238)));
    shapes.push_back(art::RoundedRect({0.05f, 0.28f}, {0.14f, 0.09f}, 0.04f, Color::Hex(0x263238)));
    // The mask over both eyes, on its strap.
    shapes.push_back(art::Polyline({{-0.3f, 0.55f}, {0.3f, 0.55f}}, 0.07f, Color::Hex(0x263238)));
    // The mask is 0.5 wide over a strap of 0.6, so 0.05 of strap shows on either side. The strap
    // has to be listed first, or it would cross the glass.
    AddInked(shapes, {art::RoundedRect({0.0f, 0.53f}, {0.5f, 0.25f}, 0.08f, Color::Hex(0x37474F))}, 0.03f, kInk);
    // The glass leaves a frame of 0.04 at the sides and 0.035 above and below. Its colour usually
    // carries some transparency, so the frame's dark fill shows through.
    shapes.push_back(art::RoundedRect({0.0f, 0.53f}, {0.42f, 0.18f}, 0.06f, glass));
    shapes.push_back(art::Polyline({{-0.15f, 0.6f}, {-0.08f, 0.6f}}, 0.025f, Color::Hex(0xFFFFFF, 0.8f)));
    // Flippers on both feet.
    for (const float side : {-1.0f, 1.0f})
        AddInked(shapes, {art::Polygon({{side * 0.12f, -0.95f}, {side * 0.46f, -0.95f}, {side * 0.62f, -1.1f}, {side * 0.05f, -1.1f}},
                                       Color::Hex(0x1E88E5))},
                 0.03f, kInk);
    return shapes;
}

// Ruvo's pose `body` with the gear over it, the tank behind, each shape's colour passed
// through `recolour`, `behind` under it all and `extra` on top.
Art DressedDiver(std::string name, const Art& body, Color glass, const std::function<Color(Color)>& recolour,
                 std::vector<Shape> extra, std::vector<Shape> behind = {}) {
    // The four layers go through InBox with the same kDiverSize so that their shapes can be joined
    // in one list. The body's shapes are taken as they are, so the pose has to be drawn for a
    // matching box or the gear would not sit on it.
    const Art glow = InBox("", kDiverSize, std::move(behind));
    const Art back = InBox("", kDiverSize, Tank());
    const Art front = InBox("", kDiverSize, Gear(glass));
    const Art over = InBox("", kDiverSize, std::move(extra));
    Art diver{std::move(name), back.shapes};
    diver.shapes.insert(diver.shapes.end(), body.shapes.begin(), body.shapes.end());
    diver.shapes.insert(diver.shapes.end(), front.shapes.begin(), front.shapes.end());
    // At this point the list holds just the tank, the body and the gear. The glow and the extras
    // are added afterwards on purpose, so they keep their own colours.
    for (Shape& shape : diver.shapes) shape.color = recolour(shape.color);
    // Inserting at the front puts the glow underneath the tank, which was the lowest layer until
    // now.
    diver.shapes.insert(diver.shapes.begin(), glow.shapes.begin(), glow.shapes.end());
    diver.shapes.insert(diver.shapes.end(), over.shapes.begin(), over.shapes.end());
    return diver;
}

// DressedDiver calls its recolour function without testing it, and calling an empty std::function
// throws, so a diver in plain colours passes this one.
Color Unchanged(Color color) { return color; }

// A zigzag spark from `from` outwards by `length` in the direction `radians`.
Shape Zigzag(Vec2 from, float length, float radians, float width, Color color) {
    // Four steps along the direction, with the inner points pushed aside by a sixth of the length.
    // A length of 0.3 gives steps of 0.075 and swings of 0.05; the first and last points stay on
    // the axis.
    const Vec2 along = Polar(length / 4.0f, radians);
    const Vec2 across = Polar(length / 6.0f, radians + math::kPi / 2.0f);
    return art::Polyline({from, from + along + across, from + along * 2.0f - across, from + along * 3.0f + across, from + along * 4.0f},
                         width, color);
}

std::vector<Shape> SparksAround(Vec2 center, float radius, int count, float turn, float length) {
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i) {
        // Spreads the sparks evenly over a full turn, starting at `turn`: five sparks are 72
        // degrees apart. The same angle points them outwards. A count of zero skips the loop, so
        // nothing is divided by it.
        const float a = turn + kTurn * static_cast<float>(i) / static_cast<float>(count);
        shapes.push_back(Zigzag(center + Polar(radius, a), length, a, 0.09f, Color::Hex(0x4FC3F7)));
        shapes.push_back(Zigzag(center + Polar(radius, a), length, a, 0.04f, Color::Hex(0xFFF59D)));
    }
    return shapes;
}

// A fish facing left: body, tail and fin in `body` and `fin`, with an eye; `stripes` adds
// white bands across it.
Art Fish(std::string name, Vec2 size, Color body, Color fin, int stripes, bool smile) {
    std::vector<Shape> shapes;
    // The body is kept smaller than the box to leave room for the tail: its far corner at 0.75 w
    // is about 0.47 of the full width from the centre, just inside the half width of 0.5.
    const float w = size.x * 0.62f, h = size.y * 0.42f;
    AddInked(shapes,
             {art::Polygon({{w * 0.35f, 0.0f}, {w * 0.75f, h * 0.5f}, {w * 0.7f, -h * 0.5f}}, fin),
              art::Polygon({{-w * 0.1f, h * 0.4f}, {w * 0.15f, h * 0.75f}, {w * 0.3f, h * 0.3f}}, fin), Oval({-w * 0.1f, 0.0f}, {w, h}, 0.0f, body)},
             0.05f, kInk);
    for (int i = 0; i < stripes; ++i) {
        // Band centres fall at -0.35 w, -0.05 w and 0.25 w. The body ends at 0.4 w, so a fourth
        // band, at 0.55 w, would lie outside it.
        const float x = -w * 0.35f + w * 0.3f * static_cast<float>(i);
        // The slice is cut from an ellipse slightly smaller than the body, 96% by 92%, so the
        // bands follow its curve without covering the ink outline.
        shapes.push_back(EllipseSlice({-w * 0.1f, 0.0f}, {w * 0.96f, h * 0.92f}, x - w * 0.06f, x + w * 0.06f, Color::Hex(0xFFFFFF)));
    }
    const Vec2 eye{-w * 0.38f, h * 0.12f};
    shapes.push_back(art::Circle(eye, h * 0.16f, Color::White()));
    // The pupil sits a little left of the eye's centre, so the fish looks the way it swims.
    shapes.push_back(art::Circle(eye + Vec2{-h * 0.03f, 0.0f}, h * 0.09f, Color::Hex(0x111111)));
    if (smile)
        shapes.push_back(art::Polyline({{-w * 0.55f, -h * 0.05f}, {-w * 0.47f, -h * 0.16f}, {-w * 0.37f, -h * 0.13f}}, 0.04f, kInk));
    return InBox(std::move(name), size, std::move(shapes));
}

Art Puffer() {
    std::vector<Shape> shapes;
    const Color skin = Color::Hex(0xF4D35E);
    AddInked(shapes, {art::Polygon(SpikeRing({0.05f, 0.0f}, 0.62f, 0.5f, 24), Color::Hex(0xC9A227)),
                      art::Polygon({{0.45f, 0.0f}, {0.75f, 0.25f}, {0.75f, -0.25f}}, skin)},
             0.04f, kInk);
    // This disc has the spike ring's smaller radius, 0.5, so it covers the ring's middle and
    // leaves just the darker points, which reach 0.62.
    shapes.push_back(art::Circle({0.05f, 0.0f}, 0.5f, skin));
    shapes.push_back(EllipseSlice({0.05f, -0.05f}, {0.9f, 0.85f}, -0.3f, 0.35f, Lighter(skin, 0.5f)));
    shapes.push_back(art::Circle({-0.2f, 0.15f}, 0.12f, Color::White()));
    shapes.push_back(art::Circle({-0.23f, 0.15f}, 0.06f, Color::Hex(0x111111)));
    shapes.push_back(art::Circle({-0.4f, -0.08f}, 0.05f, Color::Hex(0xB0413E)));
    return InBox("pufferFish", kItemSize, std::move(shapes));
}

Art ScallopArt() {
    std::vector<Shape> shapes;
    std::vector<Vec2> fan{{0.0f, -0.45f}};
    // The fan opens from the hinge at (0, -0.45) between 0.1 and 0.9 of a half turn, that is from
    // 18 to 162 degrees. Seventeen points on the arc make its edge look round.
    for (int i = 0; i <= 16; ++i) fan.push_back(Vec2{0.0f, -0.45f} + Polar(0.85f, math::kPi * (0.1f + 0.8f * static_cast<float>(i) / 16.0f)));
    AddInked(shapes, {art::Polygon(fan, Color::Hex(0xF7A1B5)), art::Polygon({{-0.25f, -0.62f}, {0.25f, -0.62f}, {0.12f, -0.4f}, {-0.12f, -0.4f}},
                                                                          Color::Hex(0xE07A96))},
             0.05f, kInk);
    // Running from 1 to 5 over sixths leaves out the fan's two straight sides; the ribs lie at 42,
    // 66, 90, 114 and 138 degrees and stop 0.1 short of the rim.
    for (int i = 1; i < 6; ++i)
        shapes.push_back(art::Polyline({{0.0f, -0.45f}, Vec2{0.0f, -0.45f} + Polar(0.75f, math::kPi * (0.1f + 0.8f * static_cast<float>(i) / 6.0f))},
                                       0.04f, Color::Hex(0xC2577A)));
    return InBox("scallop", kItemSize, std::move(shapes));
}

Art ConchArt() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(SpikeRing({-0.1f, 0.05f}, 0.55f, 0.45f, 10), Color::Hex(0xF3D9B1)),
                      art::Polygon({{0.2f, 0.3f}, {0.75f, -0.1f}, {0.1f, -0.5f}}, Color::Hex(0xF3D9B1))},
             0.05f, kInk);
    shapes.push_back(Oval({0.25f, -0.1f}, {0.5f, 0.35f}, -30.0f, Color::Hex(0xF48FB1)));
    // Three rings around the shell's own centre suggest its whorls; they have to keep the centre
    // given to SpikeRing above.
    for (const float r : {0.35f, 0.22f, 0.1f}) shapes.push_back(Ring({-0.1f, 0.05f}, r, 0.04f, Color::Hex(0xC69C6D)));
    return InBox("conch", kItemSize, std::move(shapes));
}

// A jellyfish: a domed bell with a frilled rim over wavy tentacles, `sway` bending them.
std::vector<Shape> JellyBody(Color bell, Color tentacles, float sway) {
    std::vector<Shape> shapes;
    // The tentacles are listed before the bell, so the bell is painted over them where they
    // overlap.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.4f + 0.2f * static_cast<float>(i);
        std::vector<Vec2> line;
        for (int k = 0; k <= 6; ++k) {
            const float u = static_cast<float>(k) / 6.0f;
            // Adding i shifts each wave by one radian, so the five tentacles do not move in step.
            // The sway grows with u: nothing at the top, the full amount at the tip, which hangs
            // at 0.05 - 0.9 = -0.85.
            line.push_back({x + 0.08f * std::sin(u * kTurn + static_cast<float>(i)) + sway * u, 0.05f - 0.9f * u});
        }
        shapes.push_back(art::Polyline(line, 0.06f, tentacles));
    }
    // One closed outline: a half ellipse from (0.6, 0.1) over the top at (0, 0.8) to (-0.6, 0.1),
    // then the rim back to the start, alternating between 0.1 and 0. The rim's last index must be
    // even, or it would not end at the dome's height.
    std::vector<Vec2> dome;
    for (int i = 0; i <= 20; ++i) dome.push_back(Vec2{0.0f, 0.1f} + Polar(1.0f, math::kPi * static_cast<float>(i) / 20.0f) * Vec2{0.6f, 0.7f});
    for (int i = 0; i <= 6; ++i)  // the frilled rim, right to left under the dome
        dome.push_back({-0.6f + 0.2f * static_cast<float>(i), i % 2 ? 0.0f : 0.1f});
    AddInked(shapes, {art::Polygon(dome, bell)}, 0.05f, kInk);
    shapes.push_back(Oval({-0.2f, 0.5f}, {0.25f, 0.14f}, 30.0f, Color::Hex(0xFFFFFF, 0.6f)));
    for (const float side : {-1.0f, 1.0f}) shapes.push_back(art::Circle({side * 0.18f, 0.3f}, 0.06f, Color::Hex(0x111111)));
    return shapes;
}

Art Jellyfish(std::string name, Color bell, Color tentacles) {
    return InBox(std::move(name), kJellyfishSize, JellyBody(bell, tentacles, 0.1f));
}

Art Electric(std::string name, float turn) {
    std::vector<Shape> shapes;
    // Each circle is only 22% opaque, but they overlap: the innermost area lies under all four and
    // reaches about 63%, while the outermost ring stays at 22%.
    for (int i = 0; i < 4; ++i)  // the glow, fading outwards
        shapes.push_back(art::Circle({0.0f, 0.2f}, 0.6f + 0.05f * static_cast<float>(i), Color::Hex(0x40C4FF, 0.22f)));
    const std::vector<Shape> body = JellyBody(Color::Hex(0xFFEB3B), Color::Hex(0x81D4FA), -0.1f);
    shapes.insert(shapes.end(), body.begin(), body.end());
    // The direction of minus a quarter turn points the bolt straight down, from 0.55 to 0.25 on
    // the bell.
    shapes.push_back(Zigzag({-0.15f, 0.55f}, 0.3f, -math::kPi / 2.0f, 0.05f, Color::Hex(0x0288D1)));  // a bolt on the bell
    const std::vector<Shape> sparks = SparksAround({0.0f, 0.2f}, 0.52f, 5, turn, 0.2f);
    shapes.insert(shapes.end(), sparks.begin(), sparks.end());
    return InBox(std::move(name), kJellyfishSize, std::move(shapes));
}

// The bubble flattened by `press` (0 whole, 1 fully pressed): wider and lower, its top dented.
Art Bubble(int index) {
    // Maps the first index to 0 and the last to 1; there must be at least two looks, or this would
    // divide by zero.
    const float press = static_cast<float>(index) / (kBubblePresses - 1);
    const float r = kBubbleSize.x / 2.0f - 0.08f;
    // Fully pressed, the bubble is 12% wider and 30% lower than when whole.
    const Vec2 size{2.0f * r * (1.0f + 0.12f * press), 2.0f * r * (1.0f - 0.3f * press)};
    // Lowering the centre as well makes the press come from above: at full press the top sinks by
    // 0.45 r, while the bottom rises by only 0.15 r.
    const Vec2 center{0.0f, -r * 0.15f * press};
    std::vector<Shape> shapes;
    shapes.push_back(Oval(center, size, 0.0f, Color::Hex(0xB3E5FC, 0.22f)));
    shapes.push_back(art::Loop(EllipseRing(center, size, 0.0f, 48), 0.08f, Color::Hex(0xE1F5FE, 0.9f)));
    // The highlights are placed by fractions of the current size, so they move and flatten with
    // the bubble instead of sliding off it.
    shapes.push_back(Oval(center + Vec2{-size.x * 0.22f, size.y * 0.22f}, {size.x * 0.22f, size.y * 0.11f}, 40.0f, Color::Hex(0xFFFFFF, 0.85f)));
    shapes.push_back(art::Circle(center + Vec2{-size.x * 0.05f, size.y * 0.34f}, 0.07f, Color::Hex(0xFFFFFF, 0.85f)));
    return InBox("bubblePress" + std::to_string(index), kBubbleSize, std::move(shapes));
}

Art Pearl() {
    return InBox("bandPearl", kBandPearlSize,
                 {art::Circle({0.0f, 0.0f}, 0.28f, Color::Hex(0xB0BEC5)), art::Circle({0.0f, 0.0f}, 0.24f, Color::Hex(0xF5F5F5)),
                  art::Circle({-0.08f, 0.08f}, 0.07f, Color::Hex(0xFFFFFF))});
}

// A rock on the sea floor, a few barnacles on it.
Art SeaRock(std::string name, Vec2 size) {
    std::vector<Shape> shapes;
    AddInked(shapes, {Oval({0.0f, -0.05f}, size, 0.0f, Color::Hex(0x546E7A))}, 0.05f, kInk);
    shapes.push_back(Oval({-size.x * 0.15f, size.y * 0.12f}, size * 0.45f, 0.0f, Color::Hex(0x78909C)));
    for (const float x : {-0.3f, 0.05f, 0.35f})
        shapes.push_back(Ring({x * size.x, size.y * 0.2f - std::fabs(x) * 0.3f}, 0.06f, 0.03f, Color::Hex(0xECEFF1)));
    // Both rocks share one box size although their shapes differ, so they can replace each other
    // in a row; a new rock has to fit that box.
    return InBox(std::move(name), kBandRockSize, std::move(shapes));
}

Art Kelp() {
    std::vector<Shape> shapes;
    // The strands root on the picture's lower edge, so the plant stands on the ground when that
    // edge is placed there.
    const float bottom = -kBandPlantSize.y / 2.0f;
    AddWeed(shapes, {-0.25f, bottom}, 2.6f, 0.3f);
    AddWeed(shapes, {0.2f, bottom}, 2.1f, -0.3f);
    return InBox("bandKelp", kBandPlantSize, std::move(shapes));
}

// Tube coral: upright tubes of different heights standing on the picture's bottom edge.
Art TubeCoral() {
    // The openings are collected apart so that AddInked outlines just the tubes and the dark
    // mouths can be painted last, over them.
    std::vector<Shape> tubes, openings;
    const float bottom = -kBandPlantSize.y / 2.0f;
    const struct {
        float x, height;
    } each[] = {{-0.35f, 1.6f}, {0.0f, 2.5f}, {0.35f, 1.1f}};
    for (const auto& t : each) {
        // A rectangle is placed by its centre, so half the height is added to keep the foot on the
        // bottom edge: the tube of 2.5 has its centre 1.25 above it.
        tubes.push_back(art::RoundedRect({t.x, bottom + t.height / 2.0f}, {0.3f, t.height}, 0.12f, Color::Hex(0xD15FA8)));
        openings.push_back(Oval({t.x, bottom + t.height - 0.12f}, {0.2f, 0.1f}, 0.0f, Color::Hex(0x7B1F5A)));
    }
    std::vector<Shape> shapes;
    AddInked(shapes, tubes, 0.04f, kInk);
    shapes.insert(shapes.end(), openings.begin(), openings.end());
    return InBox("bandCoral", kBandPlantSize, std::move(shapes));
}

}  // namespace

// A local static is initialised once, even if several threads make the first call together, and it
// lives until the program ends, so a caller may hold on to the reference.
const Art& BandPearl() { static const Art art = Pearl(); return art; }
const Art& BandRockRound() { static const Art art = SeaRock("bandRockRound", {1.1f, 0.7f}); return art; }
const Art& BandRockFlat() { static const Art art = SeaRock("bandRockFlat", {1.25f, 0.5f}); return art; }
const Art& BandKelp() { static const Art art = Kelp(); return art; }
const Art& BandCoral() { static const Art art = TubeCoral(); return art; }
const Art& BandJellyPink() {
    // Copies the finished shapes under a new name. They stay in proportion to kJellyfishSize, the
    // box they were drawn for, and a change to the pink jellyfish shows up here too.
    static const Art art{"bandJellyPink", PinkJellyfish().shapes};
    return art;
}
const Art& BandJellyPurple() {
    static const Art art{"bandJellyPurple", PurpleJellyfish().shapes};
    return art;
}

const Art& FarWaterA() { static const Art art = FarWater("farWaterA", 0.0f); return art; }
const Art& FarWaterB() { static const Art art = FarWater("farWaterB", 1.6f); return art; }
// The two reefs differ in bumps and ripples but share the same bases, and a ridge is at its base
// on both edges, so A and B can stand next to each other in either order.
const Art& MiddleReefA() { static const Art art = MiddleReef("middleReefA", 3, 11); return art; }
const Art& MiddleReefB() { static const Art art = MiddleReef("middleReefB", 2, 8); return art; }
const Art& NearReefA() { static const Art art = NearReef("nearReefA", 0.0f); return art; }
const Art& NearReefB() { static const Art art = NearReef("nearReefB", 0.8f); return art; }
const Art& SeaFloorA() { static const Art art = SeaFloor("seaFloorA", 0.0f); return art; }
const Art& SeaFloorB() { static const Art art = SeaFloor("seaFloorB", 1.1f); return art; }

const Art& Diver() {
    static const Art art = DressedDiver("diver", ruvo_art::kRuvoBody, Color::Hex(0x81D4FA, 0.55f), Unchanged, {});
    return art;
}

const Art& DiverHit() {
    static const Art art = DressedDiver(
        "diverHit", ruvo_art::kRuvoSad, Color::Hex(0xEF9A9A, 0.6f), [](Color c) { return Mix(c, Color::Hex(0xE53935, c.a), 0.25f); },
        {Glint({-0.55f, 0.85f}, 0.16f, Color::Hex(0xFFF176)), Glint({0.6f, 0.75f}, 0.12f, Color::Hex(0xFFF176), 20.0f)});
    return art;
}

const Art& DiverElectrocuted() {
    // Four ovals from 1.5 by 2.1 upwards, each step adding 5% of that size, so the glow is densest
    // near the diver. It is passed as `behind`, which spares it the yellow mix applied to his own
    // shapes.
    std::vector<Shape> glow;
    for (int i = 0; i < 4; ++i) glow.push_back(Oval({0.0f, -0.05f}, Vec2{1.5f, 2.1f} * (1.0f + 0.05f * static_cast<float>(i)), 0.0f,
                                                    Color::Hex(0x40C4FF, 0.2f)));
    static const Art art = DressedDiver(
        "diverElectrocuted", ruvo_art::kRuvoSad, Color::Hex(0xFFF9C4, 0.8f),
        [](Color c) { return Mix(c, Color::Hex(0xFFF59D, c.a), 0.6f); }, SparksAround({0.0f, 0.0f}, 0.55f, 7, 0.3f, 0.22f),
        std::move(glow));
    return art;
}

const Art& ClownFish() {
    static const Art art = Fish("clownFish", kItemSize, Color::Hex(0xFF8C1A), Color::Hex(0xF26B0F), 3, true);
    return art;
}
const Art& BlueTang() {
    static const Art art = Fish("blueTang", kItemSize, Color::Hex(0x2F6FDE), Color::Hex(0xF6D32D), 0, true);
    return art;
}
const Art& PufferFish() { static const Art art = Puffer(); return art; }
const Art& Scallop() { static const Art art = ScallopArt(); return art; }
const Art& Conch() { static const Art art = ConchArt(); return art; }

const Art& PinkJellyfish() {
    static const Art art = Jellyfish("pinkJellyfish", Color::Hex(0xF48FB1, 0.9f), Color::Hex(0xF8BBD0));
    return art;
}
const Art& PurpleJellyfish() {
    static const Art art = Jellyfish("purpleJellyfish", Color::Hex(0xB39DDB, 0.9f), Color::Hex(0xD1C4E9));
    return art;
}
const Art& ElectricJellyfish() { static const Art art = Electric("electricJellyfish", 0.0f); return art; }
const Art& ElectricJellyfishCrackle() {
    // A tenth of a turn is half the 72 degrees between two of the five sparks, so switching
    // between the two pictures makes the sparks jump into each other's gaps.
    static const Art art = Electric("electricJellyfishCrackle", kTurn / 10.0f);
    return art;
}

const Art& BubblePress(float degree) {
    // The looks are built together on the first call and stay in press order, so the index is the
    // number of steps pressed.
    static const std::vector<Art> looks = [] {
        std::vector<Art> all;
        for (int i = 0; i < kBubblePresses; ++i) all.push_back(Bubble(i));
        return all;
    }();
    // Clamp would let a NaN through, and rounding that gives no usable index. Infinities are
    // caught here as well, so they show the whole bubble, not the fully pressed one.
    const float clamped = std::isfinite(degree) ? std::clamp(degree, 0.0f, 1.0f) : 0.0f;
    // Picks the nearest look. With five looks, for example, 0.6 becomes 2.4 and selects index 2;
    // since the degree is at most 1, the index cannot pass the last look.
    return looks[static_cast<std::size_t>(std::lround(clamped * (kBubblePresses - 1)))];
}

const Art& CaughtFish() {
    static const Art art = Fish("caughtFish", kFreeFishSize, Color::Hex(0x4DD0E1), Color::Hex(0x26A69A), 0, false);
    return art;
}
const Art& HappyFish() {
    static const Art art = [] {
        // The same size and colours as the caught fish, so swapping the pictures changes just the
        // mouth and the glints.
        Art fish = Fish("happyFish", kFreeFishSize, Color::Hex(0x4DD0E1), Color::Hex(0x26A69A), 0, true);
        const Art hearts = InBox("", kFreeFishSize, {Glint({0.35f, 0.38f}, 0.12f, Color::Hex(0xFFF59D)),
                                                     Glint({0.5f, 0.2f}, 0.08f, Color::Hex(0xFFF59D), 25.0f)});
        // Appended last to lie on top of the fish; both were made for kFreeFishSize, so the glints
        // keep their place beside it.
        fish.shapes.insert(fish.shapes.end(), hearts.shapes.begin(), hearts.shapes.end());
        return fish;
    }();
    return art;
}

const Art& AirBubble() {
    static const Art art = InBox("airBubble", kParticleSize,
                                 {Ring({0.0f, 0.0f}, 0.12f, 0.03f, Color::Hex(0xFFFFFF)), art::Circle({-0.04f, 0.04f}, 0.03f, Color::Hex(0xFFFFFF))});
    return art;
}
const Art& Spark() {
    static const Art art = InBox("spark", kParticleSize, {Glint({0.0f, 0.0f}, 0.15f, Color::White())});
    return art;
}

}  // namespace ruvo::scuba_art
