/*
 * Builds the jungle's pictures out of flat shapes, once each, as constants initialised at program
 * start. Each drawing function collects shapes from back to front, since later ones cover earlier
 * ones, and hands the list to InBox with a name and the picture's size. The backdrop alone takes
 * its horizon and river from JunglePerspective, so it follows any change made there. The other
 * pictures use fixed coordinates about their own middle and share the ink and leaf colours.
 */
#include "games/jungle/JungleArt.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "games/jungle/JunglePerspective.h"

namespace ruvo::jungle_art {
namespace {

// Every picture is drawn in world units about its own middle and mapped into its unit box with
// the art kit's InBox.
using namespace art_kit;

// These colours must stay above the pictures at the end of the file: objects at namespace scope
// are initialised in the order they are defined, and the drawing functions read them.
const Color kInk = Color::Hex(0x1B2A1E);
const Color kLeaf = Color::Hex(0x3FA34D);
const Color kDarkLeaf = Color::Hex(0x1F6B35);

// The river's edge seen from the eye: the bank at water level, x = ±halfWidth, from the bottom
// of the view to the horizon.
Vec2 Between(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Runs a world point through the game's own projection and keeps only x and y, which places the
// painted river by the same rule as whatever else is projected that way.
Vec2 Seen(float x, float y, float z) {
    const Vec3 s = JunglePerspective::Project({x, y, z});
    return {s.x, s.y};
}

Art DrawBackdrop() {
    const Vec2 half = kBackdropSize / 2.0f;
    // Sky and ground are both measured from this height, one up to half.y and the other down to
    // -half.y, so they meet without a gap wherever the horizon lies.
    const float horizon = JunglePerspective::kHorizonY;
    std::vector<Shape> shapes;
    // Sky, lighter towards the horizon.
    shapes.push_back(art::Rect({0.0f, (half.y + horizon) / 2.0f}, {kBackdropSize.x, half.y - horizon}, Color::Hex(0x8FD3F4)));
    shapes.push_back(art::Rect({0.0f, horizon + 0.6f}, {kBackdropSize.x, 1.2f}, Color::Hex(0xC9EEF7)));
    shapes.push_back(art::Circle({-7.5f, 4.3f}, 0.7f, Color::Hex(0xFFF2A8)));
    // The far jungle: rounded crowns along the horizon.
    for (int i = 0; i < 14; ++i) {
        // Crowns of radius 1 stand 1.8 apart and rise by 0, 0.2 or 0.4, so neighbours overlap in
        // an uneven line. The last centre is 23.4 from the left edge, so a much wider backdrop
        // needs more of them. The ground drawn afterwards covers their lower parts.
        const float x = -half.x + 1.8f * static_cast<float>(i);
        shapes.push_back(art::Circle({x, horizon + 0.35f + 0.2f * static_cast<float>(i % 3)}, 1.0f, Color::Hex(0x2E7D4F)));
    }
    // The ground: banks from the horizon down.
    shapes.push_back(art::Rect({0.0f, (horizon - half.y) / 2.0f}, {kBackdropSize.x, horizon + half.y}, Color::Hex(0x4C9A3F)));
    // The river: its two banks at water level narrowing to the vanishing point.
    constexpr float kWaterY = -2.6f, kHalfRiver = 5.4f;
    // Only the four corners are projected, at a near and a far depth, and straight edges join
    // them. The shore and the deeper water are derived from these same corners and so stay aligned
    // with the river.
    const Vec2 nearLeft = Seen(-kHalfRiver, kWaterY, -4.5f), nearRight = Seen(kHalfRiver, kWaterY, -4.5f);
    const Vec2 farLeft = Seen(-kHalfRiver, kWaterY, 140.0f), farRight = Seen(kHalfRiver, kWaterY, 140.0f);
    // The shore is widened after projection, by 0.6 near and 0.1 far, to narrow with distance. It
    // must come before the water, which leaves only its rim showing.
    shapes.push_back(art::Polygon({nearLeft + Vec2(-0.6f, 0.0f), nearRight + Vec2(0.6f, 0.0f), farRight + Vec2(0.1f, 0.0f),
                                   farLeft + Vec2(-0.1f, 0.0f)},
                                  Color::Hex(0xB08D57)));  // the muddy shore
    shapes.push_back(art::Polygon({nearLeft, nearRight, farRight, farLeft}, Color::Hex(0x2F8FB5)));
    // Deeper water down the middle.
    shapes.push_back(art::Polygon({Between(nearLeft, nearRight, 0.3f), Between(nearLeft, nearRight, 0.7f),
                                   Between(farLeft, farRight, 0.6f), Between(farLeft, farRight, 0.4f)},
                                  Color::Hex(0x247BA0)));
    return InBox("jungle backdrop", kBackdropSize, std::move(shapes));
}

Art DrawRipple() {
    std::vector<Vec2> wave;
    for (int i = 0; i <= 24; ++i) {
        const float x = -4.3f + 8.6f * static_cast<float>(i) / 24.0f;
        // 24 steps of 1.3 radians make 31.2, just under five full waves across the width.
        wave.push_back({x, 0.06f * std::sin(static_cast<float>(i) * 1.3f)});
    }
    return InBox("ripple", kRippleSize, {art::Polyline(std::move(wave), 0.09f, Color{0.85f, 0.96f, 1.0f, 0.7f})});
}

// A fruit: its body, a leaf on a stalk, a glint.
Art DrawFruit(std::string name, std::vector<Shape> body) {
    std::vector<Shape> shapes;
    // The body should reach up to about y = 0.3, where the stalk begins, or the leaf seems to
    // float; the berry's top, for one, is at -0.05 + 0.34 = 0.29.
    AddInked(shapes, body, 0.05f, kInk);
    AddInked(shapes, {art::Polyline({{0.0f, 0.3f}, {0.04f, 0.45f}}, 0.06f, Color::Hex(0x6B4226)),
                      Oval({0.17f, 0.42f}, {0.28f, 0.13f}, 25.0f, kLeaf)},
             0.04f, kInk);
    shapes.push_back(Glint({-0.14f, 0.1f}, 0.07f, Color::White()));
    return InBox(std::move(name), kFruitSize, std::move(shapes));
}

Art DrawBanana() {
    std::vector<Vec2> outer, inner;
    for (int i = 0; i <= 12; ++i) {
        // The angle runs from 1.15 to 1.85 pi, the lower part of a circle, which gives a crescent
        // with its tips up. At the middle step the outer edge is at y = -0.2 and the inner at
        // -0.06, so the fruit is 0.14 thick there.
        const float a = math::kPi * (1.15f + 0.7f * static_cast<float>(i) / 12.0f);
        outer.push_back({0.42f * std::cos(a), 0.42f * std::sin(a) + 0.22f});
        inner.push_back({0.3f * std::cos(a), 0.22f * std::sin(a) + 0.16f});
    }
    // The inner edge is appended backwards so that the outline turns round at the right tip and
    // returns to the left one; in forward order its sides would cross.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(std::move(outer), Color::Hex(0xFFD93D))}, 0.05f, kInk);
    shapes.push_back(art::Rect({0.0f, 0.26f}, {0.09f, 0.12f}, Color::Hex(0x6B4226)));
    return InBox("banana", kFruitSize, std::move(shapes));
}

Art DrawGrapes() {
    std::vector<Shape> berries;
    const Color grape = Color::Hex(0x8E44AD);
    // Rows of three, two and one berries, each shifted by 0.11, half the spacing, so a berry hangs
    // between the two above it. The last one lands at -0.22 + 0.22 = 0, under the stalk.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= 2 - row; ++i)
            berries.push_back(art::Circle({-0.22f + 0.11f * static_cast<float>(row) + 0.22f * static_cast<float>(i),
                                           0.15f - 0.2f * static_cast<float>(row)},
                                          0.12f, grape));
    return DrawFruit("grapes", std::move(berries));
}

Art DrawCrocodile() {
    const Color skin = Color::Hex(0x4E8B3A);
    std::vector<Shape> shapes;
    AddInked(shapes,
             {art::RoundedRect({0.05f, -0.1f}, {1.5f, 0.45f}, 0.2f, skin), Oval({-0.35f, 0.18f}, {0.34f, 0.3f}, 0.0f, skin),
              Oval({0.05f, 0.18f}, {0.34f, 0.3f}, 0.0f, skin)},
             0.05f, kInk);
    // The same two x values as the ovals above, so the eyes stay on their mounds; move them
    // together.
    for (float x : {-0.35f, 0.05f}) {
        shapes.push_back(art::Circle({x, 0.22f}, 0.09f, Color::Hex(0xFFF36B)));
        shapes.push_back(art::Rect({x, 0.22f}, {0.03f, 0.13f}, kInk));
    }
    for (int i = 0; i < 7; ++i) {
        const float x = -0.5f + 0.18f * static_cast<float>(i);
        shapes.push_back(art::Polygon({{x, -0.1f}, {x + 0.08f, -0.1f}, {x + 0.04f, -0.2f}}, Color::White()));
    }
    shapes.push_back(art::Rect({0.0f, -0.42f}, {1.7f, 0.16f}, Color{0.16f, 0.5f, 0.7f, 0.8f}));  // the water at his chin
    return InBox("crocodile", kCrocodileSize, std::move(shapes));
}

Art DrawSnake() {
    const Color scales = Color::Hex(0xD35400);
    std::vector<Shape> shapes;
    std::vector<Vec2> body;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        body.push_back({0.25f * std::sin(t * 9.0f), -0.5f + 0.85f * t});
    }
    // The wider ink line under the 0.18 body leaves a rim of 0.04 on either side. This call has to
    // copy the points, because the next one moves them away.
    shapes.push_back(art::Polyline(body, 0.26f, kInk));
    shapes.push_back(art::Polyline(std::move(body), 0.18f, scales));
    AddInked(shapes, {Oval({0.05f, 0.42f}, {0.42f, 0.3f}, 0.0f, scales)}, 0.05f, kInk);
    shapes.push_back(art::Circle({-0.05f, 0.46f}, 0.05f, Color::Hex(0xFFF36B)));
    shapes.push_back(art::Circle({0.15f, 0.46f}, 0.05f, Color::Hex(0xFFF36B)));
    shapes.push_back(art::Polyline({{0.05f, 0.28f}, {0.05f, 0.18f}, {0.0f, 0.12f}}, 0.03f, Color::Hex(0xE0245E)));
    return InBox("snake", kSnakeSize, std::move(shapes));
}

Art DrawWasp() {
    std::vector<Shape> shapes;
    const Color wing{0.9f, 0.97f, 1.0f, 0.75f};
    // Wings come first so that the body covers their inner ends.
    AddInked(shapes, {Oval({-0.25f, 0.25f}, {0.55f, 0.35f}, 30.0f, wing), Oval({0.25f, 0.25f}, {0.55f, 0.35f}, -30.0f, wing)},
             0.03f, kInk);
    AddInked(shapes, {Oval({0.0f, -0.05f}, {0.9f, 0.45f}, 0.0f, Color::Hex(0xFFC300))}, 0.05f, kInk);
    // At 0.42 tall against the body's 0.45, the stripes reach almost to its edge.
    for (float x : {-0.15f, 0.1f}) shapes.push_back(art::Rect({x, -0.05f}, {0.1f, 0.42f}, kInk));
    shapes.push_back(art::Polygon({{0.43f, -0.05f}, {0.6f, -0.12f}, {0.43f, -0.15f}}, kInk));
    shapes.push_back(art::Circle({-0.36f, 0.0f}, 0.06f, Color::Hex(0xE0245E)));
    return InBox("wasp", kWaspSize, std::move(shapes));
}

Art DrawPalm() {
    std::vector<Shape> shapes;
    shapes.push_back(art::Polygon({{-0.25f, -3.5f}, {0.25f, -3.5f}, {0.35f, 2.2f}, {0.1f, 2.2f}}, Color::Hex(0x8D6E4A)));
    for (int i = 0; i < 6; ++i)
        shapes.push_back(art::Rect({0.0f, -3.0f + 0.9f * static_cast<float>(i)}, {0.5f, 0.06f}, Color::Hex(0x6D5436)));
    for (int i = 0; i < 7; ++i) {
        // Seven leaves fan from 9 to 171 degrees in steps of 27. Each is 2 long with its centre 1
        // from the crown and is turned to its own angle, so the inner ends all meet at the crown.
        // Changing the length means changing the distance to half of it.
        const float a = math::kPi * (0.05f + 0.9f * static_cast<float>(i) / 6.0f);
        shapes.push_back(Oval(Vec2(0.22f, 2.3f) + Polar(1.0f, a), {2.0f, 0.45f}, a * math::kRadToDeg,
                              i % 2 ? kLeaf : kDarkLeaf));
    }
    return InBox("palm", kTreeSize, std::move(shapes));
}

Art DrawBroadTree() {
    std::vector<Shape> shapes;
    shapes.push_back(art::Polygon({{-0.35f, -3.5f}, {0.35f, -3.5f}, {0.2f, 0.8f}, {-0.2f, 0.8f}}, Color::Hex(0x6D4C2E)));
    shapes.push_back(art::Circle({-0.9f, 1.3f}, 1.1f, kDarkLeaf));
    shapes.push_back(art::Circle({0.9f, 1.4f}, 1.1f, kDarkLeaf));
    // The light crown overlaps both dark ones and therefore has to follow them, with its highlight
    // last.
    shapes.push_back(art::Circle({0.0f, 2.2f}, 1.3f, kLeaf));
    shapes.push_back(art::Circle({-0.4f, 2.5f}, 0.5f, Lighter(kLeaf, 0.25f)));
    return InBox("broad tree", kTreeSize, std::move(shapes));
}

Art DrawFern() {
    std::vector<Shape> shapes;
    for (int i = 0; i < 7; ++i) {
        // The palm's fan again, from 18 to 162 degrees: fronds 1.1 long, centred 0.55 out, share
        // one root at y = -0.6. Alternating greens keep overlapping neighbours apart.
        const float a = math::kPi * (0.1f + 0.8f * static_cast<float>(i) / 6.0f);
        shapes.push_back(Oval(Vec2(0.0f, -0.6f) + Polar(0.55f, a), {1.1f, 0.22f}, a * math::kRadToDeg,
                              i % 2 ? kLeaf : Lighter(kLeaf, 0.2f)));
    }
    return InBox("fern", kPlantSize, std::move(shapes));
}

Art DrawFlowerBush() {
    std::vector<Shape> shapes;
    shapes.push_back(Oval({0.0f, -0.2f}, {1.7f, 0.9f}, 0.0f, kDarkLeaf));
    for (Vec2 at : {Vec2{-0.5f, -0.05f}, Vec2{0.1f, 0.15f}, Vec2{0.55f, -0.15f}}) {
        shapes.push_back(art::Circle(at, 0.14f, Color::Hex(0xFF5E78)));
        shapes.push_back(art::Circle(at, 0.05f, Color::Hex(0xFFE066)));
    }
    return InBox("flower bush", kPlantSize, std::move(shapes));
}

Art DrawRuvoBack() {
    const Color fur = Color::Hex(0xD9823B), shade = Color::Hex(0xA95A22), ink = Color::Hex(0x3A1E0C);
    std::vector<Shape> parts;
    // Tail first, curling down behind his feet; then feet, body, arms, head and ears.
    parts.push_back(art::Polyline({{0.0f, -0.55f}, {0.05f, -0.8f}, {0.22f, -1.0f}}, 0.16f, shade));
    // One pass per side: multiplying both the x position and the angle by side gives a true mirror
    // image, as a reflected shape leans the other way.
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Oval({side * 0.28f, -0.98f}, {0.42f, 0.18f}, 0.0f, shade));
        parts.push_back(Oval({side * 0.5f, 0.1f}, {0.55f, 0.17f}, side * 25.0f, fur));
        parts.push_back(Oval({side * 0.17f, 0.88f}, {0.17f, 0.5f}, side * -12.0f, fur));
    }
    parts.push_back(Oval({0.0f, -0.3f}, {0.78f, 1.05f}, 0.0f, fur));
    parts.push_back(art::Circle({0.0f, 0.45f}, 0.3f, fur));
    std::vector<Shape> shapes;
    AddInked(shapes, parts, 0.04f, ink);
    shapes.push_back(Oval({0.0f, -0.35f}, {0.4f, 0.6f}, 0.0f, Lighter(fur, 0.12f)));  // the light of his back
    return InBox("ruvo from behind", kRuvoBackSize, std::move(shapes));
}

}  // namespace

// Other files' namespace-scope objects must not read these pictures while they are being
// initialised themselves, since the order between source files is not fixed.
const Art kRuvoBack = DrawRuvoBack();
const Art kBackdrop = DrawBackdrop();
const Art kRipple = DrawRipple();
const Art kMango = DrawFruit("mango", {Oval({0.0f, -0.05f}, {0.72f, 0.66f}, -20.0f, Color::Hex(0xFFA62B))});
const Art kBanana = DrawBanana();
const Art kBerry = DrawFruit("berry", {art::Circle({0.0f, -0.05f}, 0.34f, Color::Hex(0xE63946))});
const Art kGrapes = DrawGrapes();
const Art kCrocodile = DrawCrocodile();
const Art kSnake = DrawSnake();
const Art kWasp = DrawWasp();
const Art kPalm = DrawPalm();
const Art kBroadTree = DrawBroadTree();
const Art kFern = DrawFern();
const Art kFlowerBush = DrawFlowerBush();
const Art kSparkle = InBox("sparkle", kSparkleSize, {Glint({0.0f, 0.0f}, 0.14f, Color::White())});

}  // namespace ruvo::jungle_art
