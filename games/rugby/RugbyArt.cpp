/*
 * Draws the pictures of the rugby game from simple shapes, once, while the program's globals are
 * initialized. Each drawing function lists its shapes from back to front, so the order of the
 * pushes decides what covers what, and hands the list to InBox with a name and the world size from
 * the header. The runners and the ball also pass their main parts through AddInked for an outline.
 * The constants at the end hold the results for the rest of the game.
 */
#include "games/rugby/RugbyArt.h"

#include <string>
#include <utility>
#include <vector>

namespace ruvo::rugby_art {
namespace {

using namespace art_kit;

// Must stay above the arts at the end: globals of one file are initialized in the order they are
// defined, and the drawing functions read these colours during that initialization.
const Color kInk = Color::Hex(0x1E2233);
const Color kLine{1.0f, 1.0f, 1.0f, 0.9f};
constexpr float kLineWidth = 0.08f;

// ---- The pitch ---------------------------------------------------------------------------------

void AddLine(std::vector<Shape>& shapes, Vec2 from, Vec2 to) { shapes.push_back(art::Polyline({from, to}, kLineWidth, kLine)); }

void AddDashes(std::vector<Shape>& shapes, float x, float halfHeight) {
    for (float y = -halfHeight + 0.3f; y < halfHeight - 0.3f; y += 0.9f) AddLine(shapes, {x, y}, {x, y + 0.45f});
}

// The posts at the try line `x`: two uprights and the crossbar, seen from above.
void AddPosts(std::vector<Shape>& shapes, float x, float outward) {
    const Color post = Color::Hex(0xF4F1E8);
    shapes.push_back(art::Rect({x, 0.0f}, {0.14f, 1.4f}, post));
    for (float y : {-0.7f, 0.7f}) {
        shapes.push_back(art::Circle({x, y}, 0.16f, post));
        // `outward` is -1 or 1; half the shadow's length as offset makes it start at the upright
        // and fall away from the field.
        shapes.push_back(art::Rect({x + outward * 0.3f, y}, {0.6f, 0.06f}, Color{0.0f, 0.0f, 0.0f, 0.25f}));
    }
}

Art DrawPitch() {
    std::vector<Shape> shapes;
    const Color light = Color::Hex(0x4CAF50), dark = Color::Hex(0x43A047);
    // The stripes cover the full width but only the field's height, so this darker green stays
    // visible as a band of 0.8 above and below.
    shapes.push_back(art::Rect({0.0f, 0.0f}, kPitchSize, Color::Hex(0x388E3C)));
    // Mown stripes across the field.
    const int stripes = 12;
    const float stripe = kPitchSize.x / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i)
        shapes.push_back(art::Rect({-kPitchSize.x / 2.0f + stripe * (static_cast<float>(i) + 0.5f), 0.0f},
                                   {stripe, kFieldSize.y}, i % 2 == 0 ? light : dark));
    const float hx = kFieldSize.x / 2.0f, hy = kFieldSize.y / 2.0f;
    // The in-goal areas, a shade darker, behind the try lines.
    const float tryLine = hx - 1.3f;
    // Each area spans from the try line at 8.7 to the field's edge at 10, so its centre is at 9.35
    // and its width 1.3.
    for (float side : {-1.0f, 1.0f})
        shapes.push_back(art::Rect({side * (tryLine + hx) / 2.0f, 0.0f}, {hx - tryLine, kFieldSize.y}, Color{0.0f, 0.2f, 0.0f, 0.18f}));
    shapes.push_back(art::Loop({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}, kLineWidth, kLine));
    AddLine(shapes, {0.0f, -hy}, {0.0f, hy});
    for (float side : {-1.0f, 1.0f}) {
        AddLine(shapes, {side * tryLine, -hy}, {side * tryLine, hy});
        AddLine(shapes, {side * (tryLine - 3.8f), -hy}, {side * (tryLine - 3.8f), hy});
        AddDashes(shapes, side * 1.9f, hy);
        // `side` doubles as the outward direction, so the two posts mirror each other.
        AddPosts(shapes, side * tryLine, side);
    }
    // The 5 m dashes along the touch lines.
    for (float y : {-hy + 0.9f, hy - 0.9f})
        for (float x = -tryLine + 0.5f; x < tryLine - 0.3f; x += 1.2f) AddLine(shapes, {x, y}, {x + 0.35f, y});
    return InBox("rugbyPitch", kPitchSize, std::move(shapes));
}

// ---- Runners -------------------------------------------------------------------------------------

// A runner from above, head towards -y: shoulders in `jersey` with `band` across, arms swinging,
// and the head in `skin`; a kangaroo (`kangaroo`) has long ears and a tail behind.
Art DrawRunner(std::string name, Vec2 size, Color jersey, Color band, Color skin, bool kangaroo) {
    std::vector<Shape> parts;
    // First in the list, so that the body covers the root of the tail.
    if (kangaroo) parts.push_back(Oval({0.0f, 0.5f}, {0.3f, 0.55f}, 0.0f, Darker(skin, 0.1f)));
    parts.push_back(Oval({-0.48f, 0.0f}, {0.26f, 0.5f}, -15.0f, skin));
    parts.push_back(Oval({0.48f, -0.12f}, {0.26f, 0.5f}, 15.0f, skin));
    parts.push_back(Oval({0.0f, 0.05f}, {0.95f, 0.62f}, 0.0f, jersey));
    parts.push_back(art::Rect({0.0f, 0.05f}, {0.8f, 0.14f}, band));
    parts.push_back(art::Circle({0.0f, -0.32f}, 0.26f, skin));
    // After the head, so that the ears lie over it; `side` mirrors both their place and their
    // tilt.
    if (kangaroo)
        for (float side : {-1.0f, 1.0f}) parts.push_back(Oval({side * 0.14f, -0.1f}, {0.12f, 0.34f}, side * 20.0f, Darker(skin, 0.15f)));
    std::vector<Shape> shapes;
    AddInked(shapes, parts, 0.05f, kInk);
    return InBox(std::move(name), size, std::move(shapes));
}

// ---- The ball ------------------------------------------------------------------------------------

Art DrawBall() {
    const Vec2 size = kBallSize;
    const Color leather = Color::Hex(0xA0522D);
    std::vector<Shape> shapes;
    AddInked(shapes, {Oval({0.0f, 0.0f}, {0.62f * size.x, 0.5f * size.y}, 0.0f, leather)}, 0.12f, kInk);
    // Added after AddInked, so the highlight, stripes and laces carry no outline.
    shapes.push_back(Oval({-0.08f * size.x, 0.08f * size.y}, {0.4f * size.x, 0.22f * size.y}, 0.0f, Lighter(leather, 0.25f)));
    for (float x : {-0.18f, 0.18f}) shapes.push_back(art::Rect({x * size.x, 0.0f}, {0.03f * size.x, 0.44f * size.y}, Color::White()));
    shapes.push_back(art::Rect({0.0f, 0.02f * size.y}, {0.16f * size.x, 0.035f * size.y}, Color::White()));
    // Four stitches, at -0.06, -0.02, 0.02 and 0.06; the bound lies slightly past 0.06 so that
    // rounding in the sum cannot drop the last.
    for (float x = -0.06f; x <= 0.061f; x += 0.04f)
        shapes.push_back(art::Rect({x * size.x, 0.02f * size.y}, {0.012f * size.x, 0.08f * size.y}, Color::White()));
    return InBox("rugbyBall", size, std::move(shapes));
}

Art DrawBallShadow() {
    return InBox("rugbyBallShadow", kBallShadowSize,
                 {Oval({0.0f, 0.0f}, {0.6f * kBallShadowSize.x, 0.42f * kBallShadowSize.y}, 0.0f, Color{0.0f, 0.0f, 0.0f, 0.3f})});
}

// Both rings scale with half the box's width, 5.5, giving radii of 4.4 and 3.3; the box is taken
// to be square.
Art DrawMarker() {
    const float r = kMarkerSize.x / 2.0f;
    return InBox("rugbyBallMarker", kMarkerSize,
                 {Ring({0.0f, 0.0f}, 0.8f * r, 0.12f * r, Color::White()), Ring({0.0f, 0.0f}, 0.6f * r, 0.05f * r, Color{1.0f, 1.0f, 1.0f, 0.6f})});
}

// The star's radius of 0.15 is half of kSparkSize, so its tips just reach the box; change the two
// together.
Art DrawSpark() { return InBox("rugbySpark", kSparkSize, {art::Polygon(StarRing({0.0f, 0.0f}, 0.15f, 0.06f, 5), Color::White())}); }

Art DrawPuff() { return InBox("rugbyPuff", kPuffSize, {art::Circle({0.0f, 0.0f}, 0.17f, Color{1.0f, 1.0f, 1.0f, 0.85f})}); }

}  // namespace

// These constants are visible to other files only because the header declares them extern; a const
// global is otherwise local to its file. Globals of other files must not read them while being
// initialized, as the order between files is not fixed.
const Art kPitch = DrawPitch();
const Art kRuvoRunner =
    DrawRunner("rugbyRuvo", kRuvoRunnerSize, Color::Hex(0x1E88E5), Color::Hex(0xFFD54F), Color::Hex(0xC68642), true);
const Art kOpponentRed =
    DrawRunner("rugbyOpponentRed", kOpponentSize, Color::Hex(0xD32F2F), Color::Hex(0xB71C1C), Color::Hex(0xF1C27D), false);
const Art kOpponentBand =
    DrawRunner("rugbyOpponentBand", kOpponentSize, Color::Hex(0xB71C1C), Color::White(), Color::Hex(0x8D5524), false);
const Art kBall = DrawBall();
const Art kBallShadow = DrawBallShadow();
const Art kMarker = DrawMarker();
const Art kSpark = DrawSpark();
const Art kPuff = DrawPuff();

}  // namespace ruvo::rugby_art
