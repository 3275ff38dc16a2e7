/*
 * Builds the desert's pictures as lists of vector shapes, which InBox wraps at the sizes the
 * header publishes. Shapes are listed back to front, so a highlight or a nearer dune must be
 * pushed after what it lies on. Builder functions serve the pictures that come in variants or take
 * several steps, and the constants at the end call them once, during static initialisation. After
 * that nothing changes: the header's tables hold pointers to the finished arts.
 */
#include "games/desert/DesertArt.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::desert_art {
namespace {

using namespace art_kit;

// A compile-time constant, so the colour is ready when the arts below are built during static
// initialisation.
constexpr Color kInk = Color::Hex(0x3A2A1E);

// A sand tile: two rows of dunes (whole sine bumps, so every tile's ends meet at the dunes' feet)
// over the flat sand, with a few pebbles.
Art SandTile(std::string name, int farBumps, int nearBumps, float pebbleShift) {
    const Vec2 size = kSandTileSize;
    const float half = size.x / 2.0f;
    auto dunes = [&](float base, float height, int bumps) {
        std::vector<Vec2> line;
        constexpr int kSteps = 48;
        for (int i = 0; i <= kSteps; ++i) {
            const float u = static_cast<float>(i) / kSteps;
            // Once squared, `bumps` counts the humps and the line stands at `base` at both ends: 3
            // bumps crest at u = 1/6, 1/2 and 5/6. A fractional count would end above the foot and
            // leave a step between neighbouring tiles.
            const float s = std::sin(kTurn * (static_cast<float>(bumps) * u) / 2.0f);
            line.push_back({-half + u * size.x, base + height * s * s});
        }
        return line;
    };
    std::vector<Shape> shapes;
    // The far row spans -2.6 to -1.2 and the near one -3.6 to -2.7, so the near crests stay below
    // the far feet and never hide the far row.
    shapes.push_back(FilledToBottom(dunes(-2.6f, 1.4f, farBumps), size, Color::Hex(0xF2C27B)));
    shapes.push_back(FilledToBottom(dunes(-3.6f, 0.9f, nearBumps), size, Color::Hex(0xE8A95C)));
    // Rect takes a middle and a size. The tile's bottom is -5.5 and the sand's top -4.4, which
    // gives a middle of -4.95 and a height of 1.1.
    shapes.push_back(art::Rect({0.0f, (kSandTop - size.y / 2.0f) / 2.0f}, {size.x, kSandTop + size.y / 2.0f},
                               Color::Hex(0xD9904A)));
    shapes.push_back(art::Rect({0.0f, kSandTop}, {size.x, 0.08f}, Color::Hex(0xB8733A)));
    for (int i = 0; i < 6; ++i) {
        // Unshifted, the pebbles run from x = -9.3 to 8.7, and a shift of 0.7 ends at 9.4. Both
        // stay inside the half width of 11, so no pebble is cut at a seam.
        const float x = -half + 1.7f + 3.6f * static_cast<float>(i) + pebbleShift;
        shapes.push_back(Oval({x, kSandTop - 0.45f - 0.25f * static_cast<float>(i % 3)}, {0.35f, 0.16f}, 0.0f,
                              Color::Hex(0xA9683A)));
    }
    return InBox(std::move(name), size, std::move(shapes));
}

// `puffiness` scales only the radii of the three puffs; their centres and the flat base oval stay
// put, so both clouds keep the same length.
Art Cloud(std::string name, float puffiness) {
    std::vector<Shape> shapes;
    const Color white = Color::Hex(0xFFFFFF, 0.92f);
    shapes.push_back(Oval({0.0f, -0.15f}, {2.8f, 0.8f}, 0.0f, white));
    shapes.push_back(art::Circle({-0.6f, 0.05f}, 0.45f * puffiness, white));
    shapes.push_back(art::Circle({0.25f, 0.15f}, 0.55f * puffiness, white));
    shapes.push_back(art::Circle({0.9f, -0.05f}, 0.38f * puffiness, white));
    return InBox(std::move(name), kCloudSize, std::move(shapes));
}

Art Apple() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Circle({-0.32f, -0.1f}, 0.72f, Color::Hex(0xE53935)), art::Circle({0.32f, -0.1f}, 0.72f, Color::Hex(0xE53935))},
             0.07f, kInk);
    shapes.push_back(Oval({-0.3f, 0.2f}, {0.35f, 0.5f}, 20.0f, Color::Hex(0xFF8A80)));
    // The two red circles cross at about y = 0.54 on the middle line, so a stalk starting at 0.45
    // is rooted in the fruit.
    shapes.push_back(art::Polyline({{0.0f, 0.45f}, {0.1f, 0.95f}}, 0.1f, Color::Hex(0x5D4037)));
    shapes.push_back(Oval({0.38f, 0.85f}, {0.55f, 0.26f}, 25.0f, Color::Hex(0x43A047)));
    return InBox("apple", kItemSize, std::move(shapes));
}

Art Star() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(StarRing({0.0f, 0.0f}, 1.0f, 0.45f, 5), Color::Hex(0xFFD54F))}, 0.07f, kInk);
    shapes.push_back(art::Polygon(StarRing({0.0f, 0.05f}, 0.55f, 0.25f, 5), Color::Hex(0xFFF59D)));
    return InBox("star", kItemSize, std::move(shapes));
}

// A half disc of `radius` about `center`, flat side up.
std::vector<Vec2> HalfDisc(Vec2 center, float radius) {
    std::vector<Vec2> points;
    constexpr int kSteps = 20;
    // The angle runs from half a turn to a full one: the left end at i = 0, the lowest point at
    // 10, the right end at 20. The polygon's closing edge makes the flat top.
    for (int i = 0; i <= kSteps; ++i) points.push_back(center + Polar(radius, kTurn / 2.0f * (1.0f + static_cast<float>(i) / kSteps)));
    return points;
}

Art Melon() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(HalfDisc({0.0f, 0.45f}, 1.05f), Color::Hex(0x2E7D32))}, 0.07f, kInk);
    // Sharing the rind's centre keeps both flat edges at y = 0.45, so the rind, 1.05 - 0.88 = 0.17
    // thick, shows only along the curve.
    shapes.push_back(art::Polygon(HalfDisc({0.0f, 0.45f}, 0.88f), Color::Hex(0xF06292)));
    // Seeds alternate between y = 0.05 and -0.13. Without std::abs, -1 % 2 would be -1 and lift
    // the left odd seed to 0.23.
    for (int i = -2; i <= 2; ++i)
        shapes.push_back(Oval({0.3f * static_cast<float>(i), 0.05f - 0.18f * static_cast<float>(std::abs(i) % 2)},
                              {0.09f, 0.16f}, 0.0f, Color::Hex(0x212121)));
    return InBox("melon", kItemSize, std::move(shapes));
}

// The animals come in two strides: legs back at stride 0, forward (and the body a little
// higher) at stride 1, so alternating them reads as running.
Art Scorpion(std::string name, int stride) {
    std::vector<Shape> shapes;
    const Color shell = Color::Hex(0x8D4B23);
    // The lift moves the body, tail, head and hips, but not the feet, which stay at y = -0.52 so
    // that the animal keeps touching the sand.
    const float lift = 0.05f * static_cast<float>(stride);
    const Vec2 up{0.0f, lift};
    std::vector<Shape> body{Oval(Vec2{0.1f, -0.25f} + up, {0.95f, 0.45f}, 0.0f, shell),
                            art::Polyline({Vec2{0.5f, -0.2f} + up, Vec2{0.75f, 0.15f} + up, Vec2{0.6f, 0.45f} + up, Vec2{0.3f, 0.4f} + up},
                                          0.14f, shell),
                            art::Circle(Vec2{-0.5f, -0.2f} + up, 0.18f, shell)};
    AddInked(shapes, body, 0.06f, kInk);
    // The sting starts at (0.3, 0.4), the tail's last point; move both together.
    shapes.push_back(art::Polygon({Vec2{0.3f, 0.4f} + up, Vec2{0.15f, 0.52f} + up, Vec2{0.2f, 0.3f} + up}, Color::Hex(0xD84315)));
    // Only the foot end of a leg swings, from 0.12 left of its hip at stride 0 to 0.12 right of it
    // at stride 1.
    const float reach = stride == 0 ? -0.12f : 0.12f;
    for (float x : {-0.25f, 0.0f, 0.25f})
        shapes.push_back(art::Polyline({{x, -0.35f + lift}, {x + reach, -0.52f}}, 0.06f, kInk));
    shapes.push_back(art::Circle(Vec2{-0.52f, -0.14f} + up, 0.05f, Color::White()));
    return InBox(std::move(name), kScorpionSize, std::move(shapes));
}

// The cactus ball rolls: its spikes turn half a spike and it bounces a little at stride 1.
Art CactusBall(std::string name, int stride) {
    std::vector<Shape> shapes;
    const Vec2 at{0.0f, 0.04f * static_cast<float>(stride)};
    // Half the spacing puts the spikes where the gaps were. The ring repeats every 20°, so going
    // back to stride 0 looks like another 10° onwards rather than a swing back.
    const float halfSpike = 10.0f * static_cast<float>(stride);  // 18 spikes: 20° apart
    AddInked(shapes, {art::Polygon(Turned(SpikeRing(at, 0.6f, 0.48f, 18), at, halfSpike), Color::Hex(0x558B2F))}, 0.05f, kInk);
    // The face follows the bounce through `at` but is not turned, so it stays upright while the
    // spikes roll.
    shapes.push_back(art::Circle(at, 0.36f, Color::Hex(0x7CB342)));
    shapes.push_back(art::Circle(at + Vec2{-0.15f, 0.08f}, 0.08f, Color::Hex(0x212121)));
    shapes.push_back(art::Circle(at + Vec2{0.12f, 0.08f}, 0.08f, Color::Hex(0x212121)));
    shapes.push_back(art::Polyline({at + Vec2{-0.14f, -0.14f}, at + Vec2{0.0f, -0.08f}, at + Vec2{0.14f, -0.14f}}, 0.05f, Color::Hex(0x212121)));
    return InBox(std::move(name), kCactusBallSize, std::move(shapes));
}

Art Lizard(std::string name, int stride) {
    std::vector<Shape> shapes;
    const Color skin = Color::Hex(0x9E9D24);
    const float lift = 0.04f * static_cast<float>(stride);
    const Vec2 up{0.0f, lift};
    // Bends the tail in opposite directions at its middle and tip: their heights are 0.10 and 0.15
    // at stride 0, 0.0 and 0.25 at stride 1. The root follows the body instead.
    const float swing = stride == 0 ? 0.05f : -0.05f;
    AddInked(shapes, {Oval(Vec2{-0.1f, -0.05f} + up, {1.0f, 0.36f}, 0.0f, skin), art::Circle(Vec2{-0.62f, 0.02f} + up, 0.2f, skin),
                      art::Polyline({Vec2{0.35f, -0.05f} + up, {0.7f, 0.05f + swing}, {0.85f, 0.2f - swing}}, 0.1f, skin)},
             0.05f, kInk);
    // The hind leg takes the opposite sign, so the feet spread to x = -0.45 and 0.25 at stride 0
    // and gather at -0.25 and 0.05 at stride 1.
    const float reach = stride == 0 ? -0.1f : 0.1f;
    shapes.push_back(art::Polyline({{-0.35f, -0.15f + lift}, {-0.35f + reach, -0.35f}}, 0.08f, skin));
    shapes.push_back(art::Polyline({{0.15f, -0.15f + lift}, {0.15f - reach, -0.35f}}, 0.08f, skin));
    shapes.push_back(art::Circle(Vec2{-0.66f, 0.08f} + up, 0.05f, Color::Hex(0x212121)));
    return InBox(std::move(name), kLizardSize, std::move(shapes));
}

Art Glider() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon({{-1.5f, -0.15f}, {1.3f, 0.55f}, {0.9f, 0.05f}}, Color::Hex(0xFF7043))}, 0.06f, kInk);
    // Two corners are the wing's own and the third lies on its upper edge, so the panel colours
    // the rear of the wing without crossing its outline.
    shapes.push_back(art::Polygon({{-0.2f, 0.17f}, {1.3f, 0.55f}, {0.9f, 0.05f}}, Color::Hex(0xFFCA28)));
    shapes.push_back(art::Polyline({{0.2f, 0.2f}, {0.1f, -0.7f}}, 0.05f, kInk));
    for (float y : {-0.1f, 0.25f, -0.45f})
        shapes.push_back(art::Polyline({{1.2f + 0.1f * y, y}, {1.65f, y - 0.05f}}, 0.04f, Color::Hex(0xFFFFFF, 0.7f)));
    return InBox("glider", kGliderSize, std::move(shapes));
}

Art BubbleFilm() {
    // Comes to 0.95, the radius at which the halo's innermost ring starts; change the two
    // together.
    const float r = kBubbleSize.x / 2.0f - 0.05f;
    return InBox("bubble film", kBubbleSize,
                 {art::Circle({0.0f, 0.0f}, r, Color::Hex(0xBDE8FF, 0.22f)), Ring({0.0f, 0.0f}, r, 0.08f, Color::Hex(0xE3F6FF, 0.9f)),
                  Oval({-0.42f, 0.45f}, {0.42f, 0.22f}, 40.0f, Color::Hex(0xFFFFFF, 0.85f)),
                  art::Circle({-0.12f, 0.68f}, 0.07f, Color::Hex(0xFFFFFF, 0.85f))});
}

// Soft rings, fading outwards.
Art BubbleHalo() {
    std::vector<Shape> shapes;
    constexpr int kRings = 5;
    for (int i = 0; i < kRings; ++i) {
        // `u` stops at 0.8, so the outermost ring, at radius 1.27, still has an opacity of 0.11.
        // Radii grow by 0.08 while the rings are 0.1 wide, so they overlap without gaps.
        const float u = static_cast<float>(i) / kRings;
        shapes.push_back(Ring({0.0f, 0.0f}, 0.95f + 0.4f * u, 0.1f, Color::Hex(0xFFE082, 0.55f * (1.0f - u))));
    }
    return InBox("bubble halo", kBubbleHaloSize, std::move(shapes));
}

}  // namespace

// The tiles may differ in bump counts and pebble shift, but the counts must be whole and the
// dunes' base heights shared, or the seams show.
const Art kSandTileA = SandTile("sand A", 3, 4, 0.0f);
const Art kSandTileB = SandTile("sand B", 2, 5, 0.7f);
const Art kSun = InBox("sun", kSunSize,
                       {art::Circle({0.0f, 0.0f}, 1.1f, Color::Hex(0xFFE082, 0.5f)),
                        art::Circle({0.0f, 0.0f}, 0.85f, Color::Hex(0xFFD54F))});
const Art kCloudSmall = Cloud("cloud small", 0.85f);
const Art kCloudLarge = Cloud("cloud large", 1.1f);
const Art kGlider = Glider();
const Art kWindStreak = InBox("wind streak", kWindStreakSize,
                              {art::Polyline({{-0.6f, 0.15f}, {0.1f, 0.2f}, {0.6f, 0.1f}}, 0.05f, Color::Hex(0xFFFFFF, 0.8f)),
                               art::Polyline({{-0.3f, -0.15f}, {0.5f, -0.1f}}, 0.04f, Color::Hex(0xFFFFFF, 0.6f))});
const Art kShadow = InBox("shadow", kShadowSize, {Oval({0.0f, 0.0f}, kShadowSize, 0.0f, Color::Hex(0x5D3A1A, 0.35f))});
const Art kApple = Apple();
const Art kStar = Star();
const Art kMelon = Melon();
// RunnerArt stores one size for both strides, so a pair must be built in the same box or the
// animal would change scale as it runs.
const Art kScorpion = Scorpion("scorpion", 0);
const Art kScorpionStride = Scorpion("scorpion stride", 1);
const Art kCactusBall = CactusBall("cactus ball", 0);
const Art kCactusBallStride = CactusBall("cactus ball stride", 1);
const Art kLizard = Lizard("lizard", 0);
const Art kLizardStride = Lizard("lizard stride", 1);
const Art kBubbleFilm = BubbleFilm();
const Art kBubbleHalo = BubbleHalo();
const Art kPuff = InBox("puff", kParticleSize, {art::Circle({0.0f, 0.0f}, 0.15f, Color::Hex(0xFFF3E0))});
const Art kSparkle = InBox("sparkle", kParticleSize, {Glint({0.0f, 0.0f}, 0.15f, Color::White())});

}  // namespace ruvo::desert_art
