/*
 * Builds the Memory game's pictures in code, each once, when the program initialises its globals.
 * A Draw function collects shapes in world units about the origin, back to front, and hands the
 * list to InBox with the size the picture is drawn at; the result lands in a constant that the
 * rest of the game refers to by address. Small helpers supply the outlines that need calculation,
 * such as the crescent, the heart and the lens. Globals in other source files must not read these
 * pictures during their own initialisation, because C++ does not fix the order between files.
 */
#include "games/memory/MemoryArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "presentation/look/ArtKit.h"

namespace ruvo::memory_art {
namespace {

// Every picture here is drawn in world units about its own middle and mapped into its unit box
// with the art kit's InBox, so circles stay round and strokes keep their width.
using namespace art_kit;

// Half extents, 0.8 by 1.1, because shapes are placed from the card's middle and edges are
// therefore reached by adding or subtracting these.
constexpr float kCardHalfWidth = 0.5f * kCardSize.x, kCardHalfHeight = 0.5f * kCardSize.y;
constexpr float kCardCorner = 0.18f;
const Color kWhite = Color::Hex(0xFFFFFF);

// ---- Cards ------------------------------------------------------------------------------------

// A rounded card `inset` inside the card's edge.
Shape CardPanel(float inset, Color color) {
    // The inset comes off both sides, hence the factor 2, and the corner radius shrinks with it so
    // that nested panels keep parallel corners. An inset of 0.11 gives 1.38 by 1.98 with a radius
    // of 0.07. From 0.15 on the radius stays at 0.03; without that floor it would fall to zero and
    // then below.
    return art::RoundedRect({0.0f, 0.0f}, {kCardSize.x - 2.0f * inset, kCardSize.y - 2.0f * inset},
                            std::max(kCardCorner - inset, 0.03f), color);
}

// The back of a card: a field in `field` framed by a cream border, a lattice of small diamonds
// and an emblem in the middle; `lit` adds a golden rim glowing past the card's edge.
Art DrawCardBack(std::string name, Color field, Color lattice, bool lit) {
    const Color cream = Color::Hex(0xF3E6C4), ink = Color::Hex(0x141B3D), gold = Color::Hex(0xFFCF3F);
    std::vector<Shape> shapes;
    if (lit) {
        // The glow is three translucent panels, widest first, and their alphas add up where they
        // overlap, so it is strongest next to the card and fades outwards. The widest reaches 0.09
        // beyond each edge, outside the kCardSize box that the picture is mapped with, so the card
        // itself keeps its size.
        for (const auto& [grow, alpha] : {std::pair{0.09f, 0.18f}, std::pair{0.055f, 0.3f}, std::pair{0.03f, 0.5f}})
            shapes.push_back(art::RoundedRect({0.0f, 0.0f}, kCardSize + Vec2(2.0f * grow), kCardCorner + grow, gold.WithAlpha(alpha)));
    }
    // Each panel covers all but the rim of the one before. Unlit, that leaves 0.035 of ink and
    // 0.075 of cream; lit, 0.06 of gold and 0.05 of cream. The field starts at 0.11 either way, so
    // the lattice and the emblem below fit both variants.
    shapes.push_back(CardPanel(0.0f, lit ? gold : ink));
    shapes.push_back(CardPanel(lit ? 0.06f : 0.035f, cream));
    shapes.push_back(CardPanel(0.11f, field));
    // Diamonds in rows, every other row shifted half a step, kept inside the field.
    constexpr float kStepX = 0.26f, kStepY = 0.26f;
    for (int row = -3; row <= 3; ++row) {
        const float y = kStepY * static_cast<float>(row);
        // In C++ an odd negative row gives a remainder of -1, so the test is against 0 and not 1;
        // rows below the middle are then shifted just like those above.
        const float shift = row % 2 == 0 ? 0.0f : 0.5f * kStepX;
        for (int column = -3; column <= 3; ++column) {
            const Vec2 at{shift + kStepX * static_cast<float>(column), y};
            // The limits are 0.58 across and 0.88 up. Unshifted rows keep five diamonds, from
            // -0.52 to 0.52. Shifted rows keep four, at -0.39, -0.13, 0.13 and 0.39, because -0.65
            // and 0.65 drop out, so both kinds of row stay symmetric.
            if (std::fabs(at.x) > kCardHalfWidth - 0.22f || std::fabs(at.y) > kCardHalfHeight - 0.22f) continue;
            // The emblem's disc has a radius of 0.3 and a diamond reaches 0.055 from its middle,
            // 0.355 together, so no diamond kept by this test is cut by the disc.
            if (std::hypot(at.x, at.y) < 0.36f) continue;  // the emblem's place
            shapes.push_back(art::Polygon(
                {at + Vec2(0.0f, 0.055f), at + Vec2(0.04f, 0.0f), at + Vec2(0.0f, -0.055f), at + Vec2(-0.04f, 0.0f)}, lattice));
        }
    }
    // The emblem: a ring around a glint.
    shapes.push_back(art::Circle({0.0f, 0.0f}, 0.3f, field));
    shapes.push_back(Ring({0.0f, 0.0f}, 0.25f, 0.05f, cream));
    shapes.push_back(Glint({0.0f, 0.0f}, 0.17f, lit ? gold : cream));
    shapes.push_back(art::Circle({0.0f, 0.0f}, 0.035f, lit ? kWhite : cream));
    // A sheen across the upper left corner.
    shapes.push_back(art::Polygon({{-kCardHalfWidth + 0.11f, kCardHalfHeight - 0.55f}, {-kCardHalfWidth + 0.11f, kCardHalfHeight - 0.3f},
                                   {-kCardHalfWidth + 0.4f, kCardHalfHeight - 0.11f}, {-kCardHalfWidth + 0.65f, kCardHalfHeight - 0.11f}},
                                  kWhite.WithAlpha(lit ? 0.22f : 0.12f)));
    return InBox(std::move(name), kCardSize, std::move(shapes));
}

// The colours are kept close to white because the card's renderer tints the whole picture with the
// face's bgColor; a strong colour here would mix into each of those tints. The grey lower panel
// shows as a rim 0.04 wide, and the thin loop runs 0.12 inside the edge.
Art DrawCardFace() {
    return InBox("cardFace", kCardSize,
                 {CardPanel(0.0f, Color::Hex(0x7D7A72)), CardPanel(0.04f, Color::Hex(0xFBFAF6)),
                  art::Loop({{-kCardHalfWidth + 0.12f, -kCardHalfHeight + 0.12f}, {kCardHalfWidth - 0.12f, -kCardHalfHeight + 0.12f},
                             {kCardHalfWidth - 0.12f, kCardHalfHeight - 0.12f}, {-kCardHalfWidth + 0.12f, kCardHalfHeight - 0.12f}},
                            0.025f, Color::Hex(0xE2DFD6))});
}

// ---- Face icons -------------------------------------------------------------------------------

constexpr float kInk = 0.035f;  // the outline every icon's body gets

Art DrawSun() {
    const Color rays = Color::Hex(0xFFA41B), disc = Color::Hex(0xFFD21F), ink = Color::Hex(0x9A4F00);
    std::vector<Shape> shapes;
    // Only the shapes handed to AddInked get the dark outline. Highlights are pushed afterwards,
    // here and in the other icons, so they lie on top of the body and have no outline of their
    // own.
    AddInked(shapes, {art::Polygon(SpikeRing({0.0f, 0.0f}, 0.5f, 0.3f, 12), rays), art::Circle({0.0f, 0.0f}, 0.29f, disc)}, kInk, ink);
    shapes.push_back(art::Circle({0.0f, 0.0f}, 0.21f, Color::Hex(0xFFE36A)));
    shapes.push_back(Oval({-0.1f, 0.11f}, {0.12f, 0.07f}, 35.0f, Color::Hex(0xFFF6C8)));
    return InBox("sun", kFaceIconSize, std::move(shapes));
}

// The outline of a crescent: the part of a circle of `radius` about the origin left outside a
// circle of `bite` about (`offset`, 0), tipped `tilt` degrees.
std::vector<Vec2> Crescent(float radius, float bite, float offset, float tilt) {
    // The two circles meet at (x, y) and (x, -y), the crescent's tips. For the moon's 0.46, 0.38
    // and 0.3, x is 0.1572 / 0.6 = 0.262 and y is about 0.378. The offset is a divisor and must
    // not be 0.
    const float x = (offset * offset + radius * radius - bite * bite) / (2.0f * offset);
    // When the circles do not meet, the difference is negative; clamping it to 0 avoids the NaN
    // that the square root would spread to every point.
    const float y = std::sqrt(std::max(radius * radius - x * x, 0.0f));
    // The same tip seen from each circle's own centre: about 55 degrees from the origin and about
    // 96 degrees from the bite's centre for the moon.
    const float outer = std::atan2(y, x), inner = std::atan2(y, x - offset);
    constexpr int kSteps = 40;
    std::vector<Vec2> ring;
    // Runs counterclockwise from the upper tip through 180 degrees to the lower one, for the moon
    // from about 55 to 305 degrees. Both ends are included, so this loop supplies the two tips.
    for (int i = 0; i <= kSteps; ++i) {  // the outer edge, round the left
        const float a = outer + (kTurn - 2.0f * outer) * static_cast<float>(i) / kSteps;
        ring.push_back(Polar(radius, a));
    }
    // Starts at the lower tip and turns clockwise along the bite's left side to the upper tip, so
    // the outline continues without crossing itself. The first and last steps are left out because
    // the outer edge already holds both tips.
    for (int i = 1; i < kSteps; ++i) {  // the bitten edge, back up
        const float a = -inner - (kTurn - 2.0f * inner) * static_cast<float>(i) / kSteps;
        ring.push_back(Vec2(offset, 0.0f) + Polar(bite, a));
    }
    // The tilt comes last, about the origin, which lets the calculation above assume that the bite
    // lies on the x axis.
    return Turned(std::move(ring), {0.0f, 0.0f}, tilt);
}

Art DrawMoon() {
    const Color body = Color::Hex(0x2F4FB0), ink = Color::Hex(0x111E4D), crater = Color::Hex(0x4C6FD0);
    // Before the tilt the crescent is thickest on the left, from -0.46 to 0.3 - 0.38 = -0.08, and
    // that band is where the craters have to fit. Changing the radii or the offset means checking
    // their places again.
    const std::vector<Vec2> moon = Crescent(0.46f, 0.38f, 0.3f, 25.0f);
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(moon, body)}, kInk, ink);
    shapes.push_back(art::Circle({-0.3f, 0.0f}, 0.07f, crater));
    shapes.push_back(art::Circle({-0.2f, -0.25f}, 0.05f, crater));
    shapes.push_back(art::Circle({-0.16f, 0.3f}, 0.04f, crater));
    // A gleam along the outer edge.
    shapes.push_back(art::Polyline({Polar(0.38f, 2.0f), Polar(0.38f, 2.35f), Polar(0.38f, 2.7f)}, 0.05f, Color::Hex(0x7D9BEA)));
    // Centred by eye: the crescent's mass lies to the left.
    for (Shape& s : shapes) {
        // A shape may hold its position in its centre or in its points, so both are moved;
        // shifting only one would separate the craters from the body. This must follow the last
        // shape added. The rightmost tip goes from about 0.40 to 0.48, which with its outline
        // still fits the icon's half width of 0.55.
        s.center.x += 0.08f;
        for (Vec2& p : s.points) p.x += 0.08f;
    }
    return InBox("moon", kFaceIconSize, std::move(shapes));
}

Art DrawStar() {
    const Vec2 middle{0.0f, -0.03f};
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(StarRing(middle, 0.53f, 0.22f, 5), Color::Hex(0x8B45D6))}, kInk, Color::Hex(0x3A136B));
    shapes.push_back(art::Polygon(StarRing(middle + Vec2(-0.02f, 0.03f), 0.3f, 0.13f, 5), Color::Hex(0xB47FEE)));
    shapes.push_back(Oval({-0.1f, 0.12f}, {0.1f, 0.06f}, 30.0f, Color::Hex(0xE6D3FF)));
    return InBox("star", kFaceIconSize, std::move(shapes));
}

// The classic heart curve, `width` wide, its middle at `center`.
std::vector<Vec2> HeartRing(Vec2 center, float width) {
    // The first point is not repeated at the end, as the loop stops one step short of a full turn
    // and the polygon closes itself.
    constexpr int kSteps = 64;
    std::vector<Vec2> ring;
    for (int i = 0; i < kSteps; ++i) {
        const float t = kTurn * static_cast<float>(i) / kSteps;
        // The sine is negative for half of the turn; pow accepts that only because the exponent is
        // a whole number.
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        // The raw curve is 32 wide, from -16 to 16, so width / 32 scales it exactly. Its height
        // runs from -17 to about 12, with the middle near -2.5, and adding 2.5 centres it. A width
        // of 0.98 gives a heart about 0.89 high.
        ring.push_back(center + Vec2(x, y + 2.5f) * (width / 32.0f));
    }
    return ring;
}

Art DrawHeart() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(HeartRing({0.0f, 0.0f}, 0.98f), Color::Hex(0xE2283E))}, kInk, Color::Hex(0x6B0714));
    shapes.push_back(Oval({-0.24f, 0.2f}, {0.17f, 0.1f}, 40.0f, Color::Hex(0xFF8A97)));
    shapes.push_back(art::Circle({-0.1f, 0.28f}, 0.03f, Color::Hex(0xFFC2C9)));
    return InBox("heart", kFaceIconSize, std::move(shapes));
}

// A lens from `from` to `to`, `width` across its middle.
std::vector<Vec2> Lens(Vec2 from, Vec2 to, float width) {
    constexpr int kSteps = 24;
    const Vec2 along = to - from;
    // A unit vector at right angles to the axis. The two ends must differ, or this divides by a
    // length of 0.
    const Vec2 across = Vec2(-along.y, along.x) / std::hypot(along.x, along.y);
    std::vector<Vec2> ring;
    for (int i = 0; i < 2 * kSteps; ++i) {
        // The first 24 points run from the start towards the end on one side, with k from 0 to 23;
        // the rest return on the other side, with k from 24 down to 1. Each tip therefore appears
        // once.
        const int k = i < kSteps ? i : 2 * kSteps - i;
        const float t = static_cast<float>(k) / kSteps;
        // The sine is 0 at both tips and 1 halfway, so a width of 0.6 bulges 0.3 to either side.
        // The power 0.8 makes the flanks fuller than a plain sine. A negative base with this
        // fractional exponent would give NaN, hence the clamp.
        const float bulge = 0.5f * width * std::pow(std::max(std::sin(math::kPi * t), 0.0f), 0.8f)  // sin(pi) rounds below 0
                             * (i < kSteps ? 1.0f : -1.0f);
        ring.push_back(from + along * t + across * bulge);
    }
    return ring;
}

Art DrawLeaf() {
    const Color green = Color::Hex(0x2E9A3E), vein = Color::Hex(0x1C5E26), ink = Color::Hex(0x123D18);
    const Vec2 base{-0.3f, -0.3f}, tip{0.36f, 0.38f};
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polyline({base, {-0.42f, -0.48f}}, 0.06f, vein), art::Polygon(Lens(base, tip, 0.6f), green)}, kInk, ink);
    shapes.push_back(art::Polygon(Lens(base + Vec2(0.06f, 0.1f), tip - Vec2(0.12f, 0.04f), 0.22f), Color::Hex(0x52B85E)));
    shapes.push_back(art::Polyline({base, base + (tip - base) * 0.92f}, 0.035f, vein));
    // Side veins leave the midrib in pairs mirrored about the diagonal, which is close to the
    // leaf's axis. At 0.45 the pair starts near (0, 0.01) and ends near (-0.2, 0.06) and (0.05,
    // -0.19).
    for (const float t : {0.25f, 0.45f, 0.65f}) {
        const Vec2 at = base + (tip - base) * t;
        shapes.push_back(art::Polyline({at, at + Vec2(-0.2f, 0.05f)}, 0.025f, vein));
        shapes.push_back(art::Polyline({at, at + Vec2(0.05f, -0.2f)}, 0.025f, vein));
    }
    return InBox("leaf", kFaceIconSize, std::move(shapes));
}

Art DrawFish() {
    const Color body = Color::Hex(0xFF7A1A), fin = Color::Hex(0xE85A0C), ink = Color::Hex(0x6B2500);
    std::vector<Shape> shapes;
    // The tail and the back fin come before the body so that it covers their inner corners, such
    // as the tail's root at x = -0.2, and they seem to grow out of it.
    AddInked(shapes,
             {
                 art::Polygon({{-0.2f, 0.0f}, {-0.52f, 0.26f}, {-0.44f, 0.0f}, {-0.52f, -0.26f}}, fin),
                 art::Polygon({{-0.12f, 0.2f}, {0.0f, 0.37f}, {0.16f, 0.34f}, {0.2f, 0.2f}}, fin),
                 Oval({0.06f, 0.0f}, {0.78f, 0.5f}, 0.0f, body),
             },
             kInk, ink);
    shapes.push_back(Oval({0.02f, -0.08f}, {0.17f, 0.08f}, -25.0f, fin));
    // The centre and size repeat those of the body's oval, so the four numbers have to change in
    // both places.
    shapes.push_back(EllipseSlice({0.06f, 0.0f}, {0.78f, 0.5f}, -0.14f, -0.08f, Color::Hex(0xFFB067)));
    shapes.push_back(art::Circle({0.27f, 0.06f}, 0.065f, kWhite));
    shapes.push_back(art::Circle({0.285f, 0.06f}, 0.035f, Color::Hex(0x1A1A1A)));
    shapes.push_back(art::Polyline({{0.38f, -0.08f}, {0.42f, -0.05f}}, 0.025f, ink));
    for (const Vec2 at : {Vec2(0.44f, 0.3f), Vec2(0.49f, 0.42f)}) shapes.push_back(Ring(at, 0.035f, 0.018f, Color::Hex(0x4C8FC9)));
    return InBox("fish", kFaceIconSize, std::move(shapes));
}

Art DrawDrop() {
    const std::vector<Vec2> drop = Drop({0.0f, -0.15f}, 0.33f, 0.0f);
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(drop, Color::Hex(0x33A7EE))}, kInk, Color::Hex(0x0B4C7A));
    shapes.push_back(Oval({-0.12f, -0.08f}, {0.1f, 0.24f}, 15.0f, Color::Hex(0xA9DDFB)));
    shapes.push_back(art::Circle({-0.1f, -0.28f}, 0.03f, Color::Hex(0xD8F0FF)));
    return InBox("drop", kFaceIconSize, std::move(shapes));
}

Art DrawFlower() {
    const Color petal = Color::Hex(0xF0609F), ink = Color::Hex(0x7A1447);
    std::vector<Shape> petals;
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up and the others follow at 72 degree steps. Polar takes
        // the angle in radians while Oval takes degrees, so the same angle is converted below to
        // turn each petal's long side outwards.
        const float a = 0.5f * math::kPi + kTurn * static_cast<float>(i) / 5.0f;
        petals.push_back(Oval(Polar(0.27f, a), {0.42f, 0.32f}, a * math::kRadToDeg, petal));
    }
    petals.push_back(art::Circle({0.0f, 0.0f}, 0.15f, Color::Hex(0xFFC93C)));
    std::vector<Shape> shapes;
    // All outlines go in before any petal. Adding each petal right after its own outline would
    // draw dark lines across the neighbours already placed; this way the ink shows only around the
    // flower as a whole.
    for (const Shape& p : petals) shapes.push_back(Halo(p, kInk, ink));
    shapes.insert(shapes.end(), petals.begin(), petals.end());
    for (int i = 0; i < 5; ++i) {
        const float a = 0.5f * math::kPi + kTurn * static_cast<float>(i) / 5.0f;
        shapes.push_back(Oval(Polar(0.3f, a), {0.16f, 0.08f}, a * math::kRadToDeg, Color::Hex(0xFFA9CF)));
    }
    shapes.push_back(art::Circle({-0.04f, 0.04f}, 0.05f, Color::Hex(0xFFE796)));
    return InBox("flower", kFaceIconSize, std::move(shapes));
}

Art DrawPaw() {
    const Color pad = Color::Hex(0x44465A), gleam = Color::Hex(0x6E7190);
    std::vector<Shape> shapes = {
        Oval({0.0f, -0.21f}, {0.58f, 0.46f}, 0.0f, pad),
        Oval({-0.37f, 0.12f}, {0.22f, 0.3f}, 25.0f, pad),
        Oval({-0.14f, 0.35f}, {0.22f, 0.31f}, 8.0f, pad),
        Oval({0.14f, 0.35f}, {0.22f, 0.31f}, -8.0f, pad),
        Oval({0.37f, 0.12f}, {0.22f, 0.3f}, -25.0f, pad),
    };
    shapes.push_back(Oval({-0.11f, -0.11f}, {0.13f, 0.07f}, 20.0f, gleam));
    // Each gleam sits 0.02 left of its toe's middle and 0.07 or 0.08 above it, on the mirrored
    // toes too, so the light seems to come from one side. Moving a toe means moving its gleam.
    for (const Vec2 at : {Vec2(-0.39f, 0.19f), Vec2(-0.16f, 0.43f), Vec2(0.12f, 0.43f), Vec2(0.35f, 0.19f)})
        shapes.push_back(art::Circle(at, 0.033f, gleam));
    return InBox("paw", kFaceIconSize, std::move(shapes));
}

Art DrawMushroom() {
    const Color cap = Color::Hex(0x9A5A2E), stem = Color::Hex(0xF2E2C0), ink = Color::Hex(0x3F200B), spot = Color::Hex(0xF7ECD2);
    std::vector<Vec2> dome;
    constexpr int kSteps = 32;
    // Half an ellipse from (0.52, -0.04) over the top at (0, 0.46) to (-0.52, -0.04). Both ends
    // are included, so the polygon's closing edge is the flat underside, which the rounded bar
    // below turns into a brim.
    for (int i = 0; i <= kSteps; ++i)
        dome.push_back(Vec2(0.0f, -0.04f) + Polar(1.0f, math::kPi * static_cast<float>(i) / kSteps) * Vec2(0.52f, 0.5f));
    std::vector<Shape> shapes;
    // The stem comes first because it reaches up to -0.03, into the cap, and the cap and brim have
    // to cover its upper end.
    AddInked(shapes,
             {art::RoundedRect({0.0f, -0.27f}, {0.3f, 0.48f}, 0.1f, stem), art::Polygon(dome, cap),
              art::RoundedRect({0.0f, -0.06f}, {1.02f, 0.08f}, 0.04f, cap)},
             kInk, ink);
    shapes.push_back(art::Polyline({{-0.08f, -0.2f}, {-0.08f, -0.42f}}, 0.025f, Color::Hex(0xD9C59C)));
    for (const auto& [at, r] : {std::pair{Vec2(-0.24f, 0.14f), 0.075f}, std::pair{Vec2(0.07f, 0.3f), 0.065f},
                                std::pair{Vec2(0.27f, 0.1f), 0.06f}, std::pair{Vec2(-0.05f, 0.08f), 0.04f}})
        shapes.push_back(art::Circle(at, r, spot));
    return InBox("mushroom", kFaceIconSize, std::move(shapes));
}

Art DrawKite() {
    const Color teal = Color::Hex(0x12A08A), light = Color::Hex(0x4FD0B8), ink = Color::Hex(0x064A40), bow = Color::Hex(0x0E7A6A);
    const Vec2 top{0.12f, 0.52f}, left{-0.26f, 0.14f}, right{0.44f, 0.18f}, bottom{0.02f, -0.32f};
    std::vector<Shape> shapes;
    // The tail first, so the kite lies on it.
    const std::vector<Vec2> tail = {bottom, {-0.06f, -0.4f}, {-0.18f, -0.4f}, {-0.28f, -0.46f}, {-0.4f, -0.5f}};
    shapes.push_back(art::Polyline(tail, 0.035f, ink));
    // The bows are tied at the second and fourth points of the tail, so adding or removing a tail
    // point moves them. Each is two triangles meeting at the knot, with a thinner outline than
    // kInk to suit their size.
    for (const Vec2 at : {tail[1], tail[3]}) {
        AddInked(shapes, {art::Polygon({at, at + Vec2(-0.07f, 0.08f), at + Vec2(-0.07f, -0.08f)}, bow),
                          art::Polygon({at, at + Vec2(0.07f, 0.08f), at + Vec2(0.07f, -0.08f)}, bow)},
                 0.02f, ink);
    }
    AddInked(shapes, {art::Polygon({top, left, bottom, right}, teal)}, kInk, ink);
    const Vec2 cross = top + (bottom - top) * 0.38f;
    shapes.push_back(art::Polygon({top, left, cross}, light));
    shapes.push_back(art::Polygon({cross, right, bottom}, light));
    shapes.push_back(art::Polyline({top, bottom}, 0.025f, ink));
    shapes.push_back(art::Polyline({left, right}, 0.025f, ink));
    return InBox("kite", kFaceIconSize, std::move(shapes));
}

Art DrawApple() {
    const Color skin = Color::Hex(0x8CC63A), ink = Color::Hex(0x35530F);
    std::vector<Vec2> apple;
    constexpr int kSteps = 64;
    for (int i = 0; i < kSteps; ++i) {
        const float a = kTurn * static_cast<float>(i) / kSteps;
        // A circle with a dimple at the top and a slight one at the bottom.
        const float up = std::sin(a);
        // The high powers confine each dent to a narrow arc: the top one is 0.1 deep at 90 degrees
        // but under 0.001 at 45. The clamps keep each dent to its own half; an even power of a
        // negative sine is positive, so without them both dents would appear at both ends.
        const float dent = 0.1f * std::pow(std::max(up, 0.0f), 14.0f) + 0.03f * std::pow(std::max(-up, 0.0f), 10.0f);
        apple.push_back(Vec2(0.0f, -0.07f) + Polar(0.42f - dent, a) * Vec2(1.05f, 0.95f));
    }
    std::vector<Shape> shapes;
    // The stem starts at 0.22, a little below the dimple's floor at about 0.23, so the skin must
    // be drawn after it to hide its foot.
    AddInked(shapes,
             {art::Polyline({{0.0f, 0.22f}, {0.03f, 0.36f}, {0.08f, 0.44f}}, 0.05f, Color::Hex(0x6B4423)),
              Oval({0.2f, 0.38f}, {0.24f, 0.11f}, 25.0f, Color::Hex(0x3E9A2C)), art::Polygon(apple, skin)},
             kInk, ink);
    shapes.push_back(Oval({-0.2f, 0.04f}, {0.12f, 0.2f}, -20.0f, Color::Hex(0xD4EF9C)));
    return InBox("apple", kFaceIconSize, std::move(shapes));
}

// ---- Cursor, gauge, shine, table --------------------------------------------------------------

Art DrawCursor() {
    const Color ink = Color::Hex(0x1E2233);
    // Both rings share the middle radius 0.34, so the wider dark one shows 0.025 on either side of
    // the white. It spans 0.28 to 0.40, which makes the cursor 0.8 across, as kCursorSize says.
    return InBox("cursor", kCursorSize,
                 {Ring({0.0f, 0.0f}, 0.34f, 0.12f, ink), Ring({0.0f, 0.0f}, 0.34f, 0.07f, kWhite),
                  // Four ticks pointing inwards, like a sight.
                  art::Polyline({{0.0f, 0.4f}, {0.0f, 0.3f}}, 0.04f, ink), art::Polyline({{0.0f, -0.4f}, {0.0f, -0.3f}}, 0.04f, ink),
                  art::Polyline({{0.4f, 0.0f}, {0.3f, 0.0f}}, 0.04f, ink), art::Polyline({{-0.4f, 0.0f}, {-0.3f, 0.0f}}, 0.04f, ink)});
}

Art DrawGaugeDisc() {
    // The radius 0.28 is half of kGaugeSize and equals the inner edge of the cursor's ring, so the
    // disc at scale 1 just fills the opening. Change the three together.
    return InBox("gaugeDisc", kGaugeSize,
                 {art::Circle({0.0f, 0.0f}, 0.28f, Color::Hex(0xFFC93C, 0.9f)), art::Circle({0.0f, 0.0f}, 0.2f, Color::Hex(0xFFE07A, 0.9f)),
                  art::Circle({-0.07f, 0.08f}, 0.05f, Color{1.0f, 1.0f, 1.0f, 0.6f})});
}

Art DrawShine() {
    return InBox("shine", kShineSize,
                 {art::Circle({0.0f, 0.0f}, 0.09f, Color{1.0f, 1.0f, 1.0f, 0.35f}), Glint({0.0f, 0.0f}, 0.15f, kWhite),
                  Glint({0.0f, 0.0f}, 0.07f, Color::Hex(0xFFFBE6), 45.0f)});
}

Art DrawBackground() {
    // Deep green felt, lighter towards the middle in soft steps, with a faint stitched line
    // beyond the arena.
    std::vector<Shape> shapes = {art::Rect({0.0f, 0.0f}, kBackgroundSize, Color::Hex(0x1C5542))};
    // The negative values shrink the panel, twice each for the two sides: 21.3 by 10.3, then 19.3
    // by 8.3, then 16.9 by 5.9. They must go from largest to smallest, since each is opaque and
    // would hide a smaller one beneath it.
    for (const auto& [grow, color] : {std::pair{-0.6f, Color::Hex(0x1F5B47)}, std::pair{-1.6f, Color::Hex(0x21604B)},
                                      std::pair{-2.8f, Color::Hex(0x23654F)}})
        shapes.push_back(art::RoundedRect({0.0f, 0.0f}, kBackgroundSize + Vec2(2.0f * grow), 1.2f, color));
    // Gives corners at 10.8 and 5.45, just inside the half extents of 11 and 5.5 of the widest
    // view.
    const Vec2 s = 0.5f * kBackgroundSize - Vec2(0.45f, 0.3f);
    shapes.push_back(art::Loop({{-s.x, -s.y}, {s.x, -s.y}, {s.x, s.y}, {-s.x, s.y}}, 0.04f, Color::Hex(0x4F8F77, 0.6f)));
    return InBox("table", kBackgroundSize, std::move(shapes));
}

}  // namespace

// The two backs share one size and layout because MemoryCard swaps only the sprite when the cursor
// enters or leaves; a different size would make the card jump.
const Art kCardBack = DrawCardBack("cardBack", Color::Hex(0x2A3D8F), Color::Hex(0x3B52AD), false);
const Art kCardBackHovered = DrawCardBack("cardBackHovered", Color::Hex(0x3E58C4), Color::Hex(0x5671DA), true);
const Art kCardFace = DrawCardFace();
// The name each icon passes to InBox needs to be unique, because MemoryCard treats two cards with
// equal picture names as a pair.
const Art kSun = DrawSun();
const Art kMoon = DrawMoon();
const Art kStar = DrawStar();
const Art kHeart = DrawHeart();
const Art kLeaf = DrawLeaf();
const Art kFish = DrawFish();
const Art kDrop = DrawDrop();
const Art kFlower = DrawFlower();
const Art kPaw = DrawPaw();
const Art kMushroom = DrawMushroom();
const Art kKite = DrawKite();
const Art kApple = DrawApple();

// The entries point at the icons above, which live as long as the program, so a Face can be copied
// freely. The length is fixed at 12 in the header too; with fewer entries here the remaining faces
// would have a null picture.
const std::array<Face, 12> kFaces{{
    {&kSun, Color::Hex(0xCFE6FF)},
    {&kMoon, Color::Hex(0xFFF1B8)},
    {&kStar, Color::Hex(0xDDF5D5)},
    {&kHeart, Color::Hex(0xFFE0E6)},
    {&kLeaf, Color::Hex(0xFBE8C8)},
    {&kFish, Color::Hex(0xC9EEF2)},
    {&kDrop, Color::Hex(0xE6DDFB)},
    {&kFlower, Color::Hex(0xE4F6C6)},
    {&kPaw, Color::Hex(0xF9D9C4)},
    {&kMushroom, Color::Hex(0xD7F0E6)},
    {&kKite, Color::Hex(0xFFD6EE)},
    {&kApple, Color::Hex(0xF4F0D0)},
}};

const Art kCursor = DrawCursor();
const Art kGaugeDisc = DrawGaugeDisc();
const Art kShine = DrawShine();
const Art kBackground = DrawBackground();

}  // namespace ruvo::memory_art
