#include "games/breakout/BreakoutArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "presentation/look/ArtKit.h"

namespace ruvo::breakout_art {
namespace {

// Every picture here is drawn in world units about its own middle and mapped into its unit box
// with the art kit's InBox, so circles stay round and strokes keep their width.
using namespace art_kit;

// ---- Bricks -----------------------------------------------------------------------------------

// A brick's face, inside the seam that parts it from its neighbours, and the flat middle inside
// its bevel, as half widths and heights.
constexpr float kSeam = 0.035f, kBevel = 0.07f;
constexpr Vec2 kFaceHalf{0.5f * kBrickSize.x - kSeam, 0.5f * kBrickSize.y - kSeam};
constexpr Vec2 kFlatHalf{kFaceHalf.x - kBevel, kFaceHalf.y - kBevel};

// A brick in `base`: the dark seam over the whole box, the bevel lit from the upper left, the
// flat middle, then `pattern` on the middle and a gloss along its top.
Art DrawBrick(std::string name, Color base, std::vector<Shape> pattern) {
    const Vec2 f = kFaceHalf, m = kFlatHalf;
    std::vector<Shape> shapes = {
        art::Rect({0.0f, 0.0f}, kBrickSize, Color::Hex(0x24192E)),
        Quad({-f.x, f.y}, {f.x, f.y}, {m.x, m.y}, {-m.x, m.y}, Lighter(base, 0.45f)),
        Quad({-f.x, -f.y}, {-m.x, -m.y}, {m.x, -m.y}, {f.x, -f.y}, Darker(base, 0.35f)),
        Quad({-f.x, f.y}, {-m.x, m.y}, {-m.x, -m.y}, {-f.x, -f.y}, Lighter(base, 0.25f)),
        Quad({f.x, f.y}, {f.x, -f.y}, {m.x, -m.y}, {m.x, m.y}, Darker(base, 0.2f)),
        art::Rect({0.0f, 0.0f}, 2.0f * m, base),
    };
    shapes.insert(shapes.end(), pattern.begin(), pattern.end());
    shapes.push_back(art::RoundedRect({-0.05f, m.y - 0.04f}, {2.0f * m.x - 0.2f, 0.035f}, 0.0175f, Color{1.0f, 1.0f, 1.0f, 0.35f}));
    shapes.push_back(Glint({-m.x + 0.07f, m.y - 0.04f}, 0.06f, Color{1.0f, 1.0f, 1.0f, 0.8f}));
    return InBox(std::move(name), kBrickSize, std::move(shapes));
}

const Color kRed = Color::Hex(0xE63946), kOrange = Color::Hex(0xF57C1F), kYellow = Color::Hex(0xF2C230);
const Color kGreen = Color::Hex(0x3DB85A), kBlue = Color::Hex(0x3A8EE6), kPurple = Color::Hex(0x9457D9);

Art DrawBrickRed() { return DrawBrick("brickRed", kRed, {}); }

Art DrawBrickOrange() {
    std::vector<Shape> grooves;
    for (const float y : {-0.065f, 0.065f}) {
        grooves.push_back(art::Rect({0.0f, y}, {2.0f * kFlatHalf.x - 0.12f, 0.03f}, Darker(kOrange, 0.3f)));
        grooves.push_back(art::Rect({0.0f, y - 0.025f}, {2.0f * kFlatHalf.x - 0.12f, 0.02f}, Lighter(kOrange, 0.3f)));
    }
    return DrawBrick("brickOrange", kOrange, std::move(grooves));
}

Art DrawBrickYellow() {
    std::vector<Shape> studs;
    for (const float x : {-0.54f, -0.18f, 0.18f, 0.54f}) {
        studs.push_back(art::Circle({x + 0.01f, -0.015f}, 0.105f, Darker(kYellow, 0.3f)));
        studs.push_back(art::Circle({x, 0.0f}, 0.095f, Lighter(kYellow, 0.15f)));
        studs.push_back(art::Circle({x - 0.03f, 0.03f}, 0.035f, Lighter(kYellow, 0.7f)));
    }
    return DrawBrick("brickYellow", kYellow, std::move(studs));
}

Art DrawBrickGreen() {
    const std::vector<Vec2> diamond = {{0.0f, 0.15f}, {0.32f, 0.0f}, {0.0f, -0.15f}, {-0.32f, 0.0f}};
    return DrawBrick("brickGreen", kGreen,
                     {art::Polygon(diamond, Lighter(kGreen, 0.35f)), art::Loop(diamond, 0.03f, Darker(kGreen, 0.35f)),
                      art::Circle({-0.6f, 0.0f}, 0.04f, Darker(kGreen, 0.3f)), art::Circle({0.6f, 0.0f}, 0.04f, Darker(kGreen, 0.3f))});
}

Art DrawBrickBlue() {
    std::vector<Shape> stripes;
    const float b = kFlatHalf.y;
    for (int k = -3; k <= 3; ++k) {
        const float x = 0.22f * static_cast<float>(k);
        stripes.push_back(Quad({x - 0.13f, -b}, {x - 0.03f, -b}, {x + 0.13f, b}, {x + 0.03f, b}, Lighter(kBlue, 0.22f)));
    }
    return DrawBrick("brickBlue", kBlue, std::move(stripes));
}

Art DrawBrickPurple() {
    const std::vector<Vec2> star = StarRing({0.0f, -0.01f}, 0.17f, 0.075f, 5);
    std::vector<Shape> pattern = {art::Polygon(star, Lighter(kPurple, 0.5f)), art::Loop(star, 0.025f, Darker(kPurple, 0.3f))};
    for (const float x : {-0.5f, 0.5f}) pattern.push_back(art::Polygon(StarRing({x, -0.01f}, 0.08f, 0.035f, 5), Lighter(kPurple, 0.3f)));
    return DrawBrick("brickPurple", kPurple, std::move(pattern));
}

// ---- Ball -------------------------------------------------------------------------------------

Art DrawBall() {
    const float r = 0.5f * kBallSize.x;
    return InBox("ball", kBallSize,
                 {
                     art::Circle({0.0f, 0.0f}, r, Color::Hex(0x4A2C0E)),
                     art::Circle({0.0f, 0.0f}, r - 0.025f, Color::Hex(0xF5B83D)),
                     art::Circle({-0.02f, 0.02f}, r - 0.055f, Color::Hex(0xFFE9A8)),
                     art::Circle({-0.045f, 0.045f}, r - 0.11f, Color::Hex(0xFFFBEA)),
                     Oval({-0.075f, 0.085f}, {0.09f, 0.055f}, 40.0f, Color::Hex(0xFFFFFF)),
                     art::Circle({0.085f, -0.06f}, 0.018f, Color{1.0f, 1.0f, 1.0f, 0.7f}),
                 });
}

// ---- Boards -----------------------------------------------------------------------------------

// The deck is a capsule, its half length and half thickness inside the outline.
constexpr float kInk = 0.03f;
constexpr float kCapsuleHalfLength = 0.5f * kBoardSize.x - kInk, kCapsuleHalf = 0.5f * kBoardSize.y - kInk;
constexpr float kCapsuleStraight = kCapsuleHalfLength - kCapsuleHalf;

float CapsuleHalf(float x) {
    const float into = std::fabs(x) - kCapsuleStraight;
    return into <= 0.0f ? kCapsuleHalf : std::sqrt(std::max(kCapsuleHalf * kCapsuleHalf - into * into, 0.0f));
}

// Where the capsule's outline is sampled from left to right: closely round each end, once at
// each end of the straight middle.
std::vector<float> CapsuleXs() {
    constexpr int kCapSteps = 12;
    std::vector<float> xs;
    for (int i = 0; i <= kCapSteps; ++i)
        xs.push_back(-kCapsuleStraight - kCapsuleHalf * std::cos(0.5f * math::kPi * static_cast<float>(i) / kCapSteps));
    for (int i = kCapSteps; i >= 0; --i)
        xs.push_back(kCapsuleStraight + kCapsuleHalf * std::cos(0.5f * math::kPi * static_cast<float>(i) / kCapSteps));
    return xs;
}

// The band of the deck between the fractions `low` and `high` (-1 bottom edge, 1 top edge) of
// its thickness, from x0 to x1; where both edges meet at a tip, the corner is given once.
Shape CapsuleBand(float x0, float x1, float low, float high, Color color) {
    std::vector<float> xs = {x0};
    for (const float x : CapsuleXs())
        if (x > x0 && x < x1) xs.push_back(x);
    xs.push_back(x1);
    std::vector<Vec2> bottom, top;
    for (const float x : xs) {
        bottom.push_back({x, low * CapsuleHalf(x)});
        top.push_back({x, high * CapsuleHalf(x)});
    }
    for (std::size_t i = top.size(); i-- > 0;)
        if (top[i] != bottom[i]) bottom.push_back(top[i]);
    return art::Polygon(std::move(bottom), color);
}

// A board in `deck` with a darker rail below, `decor` on the deck and a gleam along its top.
Art DrawBoard(std::string name, Color deck, std::vector<Shape> decor) {
    const float l = kCapsuleHalfLength;
    std::vector<Shape> shapes;
    AddInked(shapes, {CapsuleBand(-l, l, -1.0f, 1.0f, deck)}, kInk, Color::Hex(0x1E1A2E));
    shapes.push_back(CapsuleBand(-l, l, -1.0f, -0.45f, Darker(deck, 0.3f)));
    shapes.insert(shapes.end(), decor.begin(), decor.end());
    shapes.push_back(CapsuleBand(-0.82f * l, 0.82f * l, 0.5f, 0.75f, Color{1.0f, 1.0f, 1.0f, 0.4f}));
    return InBox(std::move(name), kBoardSize, std::move(shapes));
}

Art DrawBoardEucalyptus() {
    const Color pale = Color::Hex(0xDDEFC9);
    std::vector<Shape> decor = {CapsuleBand(-0.95f, 0.95f, -0.12f, 0.12f, pale)};
    // A pair of gum nuts at each end of the stripe.
    for (const float side : {-1.0f, 1.0f})
        for (const float x : {1.1f, 1.24f}) {
            decor.push_back(art::Circle({side * x, 0.0f}, 0.05f, pale));
            decor.push_back(art::Circle({side * x, 0.0f}, 0.022f, Color::Hex(0x3F7A4A)));
        }
    return DrawBoard("boardEucalyptus", Color::Hex(0x5E9E68), std::move(decor));
}

Art DrawBoardOchre() {
    std::vector<Shape> dots;
    for (int i = -5; i <= 5; ++i) {
        const float x = 0.24f * static_cast<float>(i);
        dots.push_back(art::Circle({x, 0.01f}, i % 2 == 0 ? 0.045f : 0.03f, Color::Hex(0xF7E3C0)));
    }
    return DrawBoard("boardOchre", Color::Hex(0xC2543A), std::move(dots));
}

Art DrawBoardNight() {
    const Color star = Color::Hex(0xFFE27A);
    std::vector<Shape> stars;
    for (const auto& [x, y, r] : {std::tuple{-1.1f, 0.03f, 0.075f}, std::tuple{-0.62f, -0.02f, 0.05f}, std::tuple{-0.2f, 0.05f, 0.065f},
                                  std::tuple{0.25f, -0.01f, 0.055f}, std::tuple{0.7f, 0.04f, 0.075f}, std::tuple{1.12f, -0.02f, 0.05f}})
        stars.push_back(Glint({x, y}, r, star));
    for (const float x : {-0.85f, -0.4f, 0.48f, 0.92f}) stars.push_back(art::Circle({x, 0.06f}, 0.015f, Color::Hex(0xFFF6D0)));
    return DrawBoard("boardNight", Color::Hex(0x2B3C78), std::move(stars));
}

// ---- Walls ------------------------------------------------------------------------------------

// A wooden beam filling `size`, its length along y when `upright`, else along x: dark edges, a
// lit strip, grain and bolts at even steps along it.
Art DrawBeam(std::string name, Vec2 size, bool upright) {
    const float length = upright ? size.y : size.x, thickness = upright ? size.x : size.y;
    // Along the beam and across it, to the picture's x and y.
    const auto at = [&](float along, float across) { return upright ? Vec2(across, along) : Vec2(along, -across); };
    const auto extent = [&](float along, float across) { return upright ? Vec2(across, along) : Vec2(along, across); };
    const Color wood = Color::Hex(0x8A5A34);
    std::vector<Shape> shapes = {
        art::Rect({0.0f, 0.0f}, size, Color::Hex(0x3E2416)),
        art::Rect({0.0f, 0.0f}, extent(length, thickness - 0.1f), wood),
        art::Rect(at(0.0f, -0.1f * thickness), extent(length, 0.18f * thickness), Lighter(wood, 0.2f)),
    };
    // Grain: long wavy lines that run the whole length.
    constexpr int kSteps = 60;
    for (const auto& [across, phase] : {std::pair{-0.28f, 0.0f}, std::pair{0.12f, 1.7f}, std::pair{0.3f, 3.1f}}) {
        std::vector<Vec2> line;
        for (int i = 0; i <= kSteps; ++i) {
            const float along = -0.5f * length + length * static_cast<float>(i) / kSteps;
            line.push_back(at(along, thickness * (across + 0.04f * std::sin(1.3f * along + phase))));
        }
        shapes.push_back(art::Polyline(std::move(line), 0.02f, Darker(wood, 0.25f)));
    }
    // Bolts, kept clear of both ends, where the beams meet.
    const int bolts = std::max(1, static_cast<int>(length / 2.2f));
    for (int i = 0; i < bolts; ++i) {
        const float along = -0.5f * length + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(bolts);
        shapes.push_back(art::Circle(at(along, 0.0f), 0.065f, Color::Hex(0x2E2A2A)));
        shapes.push_back(art::Circle(at(along, 0.0f), 0.045f, Color::Hex(0x8E8A86)));
        shapes.push_back(art::Circle(at(along, 0.0f) + Vec2(-0.012f, 0.012f), 0.018f, Color::Hex(0xD8D4CE)));
    }
    return InBox(std::move(name), size, std::move(shapes));
}

// ---- Background -------------------------------------------------------------------------------

constexpr float kSkyHalfWidth = 0.5f * kBackgroundSize.x, kSkyHalfHeight = 0.5f * kBackgroundSize.y;

// A range of hills across the whole picture, filled down to its bottom edge: the ridge at
// `level`, rising and falling by the sum of the `waves`, each a (height, wavelength) pair.
Shape Hills(float level, std::initializer_list<std::pair<float, float>> waves, float phase, Color color) {
    constexpr int kSteps = 88;
    std::vector<Vec2> corners;
    for (int i = 0; i <= kSteps; ++i) {
        const float x = -kSkyHalfWidth + 2.0f * kSkyHalfWidth * static_cast<float>(i) / kSteps;
        float y = level;
        for (const auto& [height, length] : waves) y += height * std::sin(kTurn * x / length + phase);
        corners.push_back({x, y});
    }
    return FilledToBottom(std::move(corners), kBackgroundSize, color);
}

Art DrawBackground() {
    // The sky from deep indigo overhead to a dusky rose at the horizon, in narrow bands.
    const Color top = Color::Hex(0x1F1A40), middle = Color::Hex(0x4A3566), low = Color::Hex(0xA8607A);
    const Color horizon = Color::Hex(0xD98E6E);
    std::vector<Shape> shapes = {art::Rect({0.0f, 0.0f}, kBackgroundSize, horizon)};
    constexpr int kBands = 80;  // one step of a colour channel or two a band: no visible banding
    const float bandHeight = 2.0f * kSkyHalfHeight / kBands;
    for (int i = 0; i < kBands; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kBands;  // 0 at the top
        const Color c = t < 0.45f  ? Mix(top, middle, t / 0.45f)
                        : t < 0.8f ? Mix(middle, low, (t - 0.45f) / 0.35f)
                                   : Mix(low, horizon, (t - 0.8f) / 0.2f);
        shapes.push_back(art::Rect({0.0f, kSkyHalfHeight - bandHeight * (static_cast<float>(i) + 0.5f)}, {kBackgroundSize.x, bandHeight + 0.01f}, c));
    }
    // Faint stars overhead, spread by a fixed scramble of their index.
    for (int i = 0; i < 28; ++i) {
        const float u = std::fmod(0.618034f * static_cast<float>(i) + 0.13f, 1.0f);
        const float v = std::fmod(0.754878f * static_cast<float>(i) + 0.41f, 1.0f);
        const float r = i % 3 == 0 ? 0.045f : 0.028f;
        shapes.push_back(art::Circle({-10.6f + 21.2f * u, 1.2f + 4.0f * v}, r, Color::Hex(0xFFF1D6, i % 2 == 0 ? 0.55f : 0.35f)));
    }
    // The sun setting behind the far hills, its glow soft.
    shapes.push_back(art::Circle({-4.8f, -2.6f}, 2.0f, Color::Hex(0xF7B27A, 0.12f)));
    shapes.push_back(art::Circle({-4.8f, -2.6f}, 1.35f, Color::Hex(0xF7B27A, 0.2f)));
    shapes.push_back(art::Circle({-4.8f, -2.6f}, 0.9f, Color::Hex(0xF9C48A, 0.85f)));
    shapes.push_back(Hills(-2.9f, {{0.25f, 11.0f}, {0.12f, 5.5f}}, 0.4f, Color::Hex(0x7A4B6C)));
    // A flat-topped red rock on the far plain.
    std::vector<Vec2> rock;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        const float x = 2.2f + 5.2f * t;
        const float lift = std::pow(std::max(std::sin(math::kPi * t), 0.0f), 0.35f);
        rock.push_back({x, -3.2f + 1.25f * lift});
    }
    shapes.push_back(art::Polygon(rock, Color::Hex(0x9A4E4E)));
    shapes.push_back(Hills(-3.7f, {{0.3f, 22.0f / 3.0f}, {0.1f, 22.0f / 7.0f}}, 2.0f, Color::Hex(0x4A3050)));
    shapes.push_back(Hills(-4.5f, {{0.2f, 22.0f / 5.0f}, {0.08f, 22.0f / 11.0f}}, 0.9f, Color::Hex(0x2E2138)));
    return InBox("outbackSky", kBackgroundSize, std::move(shapes));
}

// ---- Water ------------------------------------------------------------------------------------

constexpr float kWaterHalfWidth = 0.5f * kWaterBandSize.x;

// A wave line from the left end to the right: `waves` whole waves across, so both ends match.
std::vector<Vec2> WaterLine(float level, float height, int waves, float phase) {
    const int steps = 12 * waves;
    std::vector<Vec2> line;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        line.push_back({-kWaterHalfWidth + 2.0f * kWaterHalfWidth * t, level + height * std::sin(kTurn * static_cast<float>(waves) * t + phase)});
    }
    return line;
}

Art DrawWaterBand() {
    const std::vector<Vec2> back = WaterLine(0.32f, 0.07f, 9, 1.3f);
    const std::vector<Vec2> front = WaterLine(0.16f, 0.09f, 7, 0.0f);
    std::vector<Shape> shapes = {
        FilledToBottom(back, kWaterBandSize, Color::Hex(0x7DB4D6, 0.45f)),
        art::Polyline(back, 0.04f, Color{1.0f, 1.0f, 1.0f, 0.35f}),
        FilledToBottom(front, kWaterBandSize, Color::Hex(0x3A7FAA, 0.7f)),
        art::Polyline(front, 0.06f, Color::Hex(0xE8F6FF, 0.7f)),
        FilledToBottom(WaterLine(-0.2f, 0.05f, 5, 2.0f), kWaterBandSize, Color::Hex(0x245C86, 0.5f)),
    };
    // Glints of the sunset on the water, clear of both ends.
    for (int i = 0; i < 10; ++i) {
        const float x = -9.9f + 2.2f * static_cast<float>(i);
        const float y = i % 2 == 0 ? -0.02f : -0.28f;
        shapes.push_back(art::Polyline({{x - 0.3f, y}, {x, y + 0.03f}, {x + 0.3f, y}}, 0.04f, Color::Hex(0xFFE2C8, 0.6f)));
    }
    return InBox("breakoutWater", kWaterBandSize, std::move(shapes));
}

// ---- Bubbles ----------------------------------------------------------------------------------

const Color kBubbleInk = Color::Hex(0x2B2140);
constexpr Vec2 kFaceAt{0.06f, 0.1f};
constexpr float kFaceRadius = 0.27f;

// The speech bubble in `paper`, its tail at the bottom left, then `face` on it.
Art DrawBubble(std::string name, Color paper, std::vector<Shape> face) {
    std::vector<Shape> shapes;
    AddInked(shapes, {Oval({0.06f, 0.1f}, {1.12f, 0.84f}, 0.0f, paper), art::Polygon({{-0.28f, -0.2f}, {-0.06f, -0.28f}, {-0.5f, -0.47f}}, paper)},
             0.035f, kBubbleInk);
    shapes.insert(shapes.end(), face.begin(), face.end());
    return InBox(std::move(name), kBubbleSize, std::move(shapes));
}

// A half circle of `radius` hanging below `at`: an open mouth.
std::vector<Vec2> OpenMouth(Vec2 at, float radius) {
    std::vector<Vec2> mouth;
    for (int i = 0; i <= 12; ++i) mouth.push_back(at + Polar(radius, math::kPi + math::kPi * static_cast<float>(i) / 12.0f));
    return mouth;
}

// An arc about `center` of `radius`, from `from` to `to` degrees.
std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 10; ++i) arc.push_back(center + Polar(radius, (from + (to - from) * static_cast<float>(i) / 10.0f) * math::kDegToRad));
    return arc;
}

Art DrawCheerBubble() {
    const Color gold = Color::Hex(0xFFB81C);
    std::vector<Shape> face;
    AddInked(face, {art::Circle(kFaceAt, kFaceRadius, Color::Hex(0xFFD84A))}, 0.03f, kBubbleInk);
    // Eyes shut with laughter, a big open smile.
    for (const float side : {-1.0f, 1.0f})
        face.push_back(art::Polyline(Arc(kFaceAt + Vec2(side * 0.1f, 0.06f), 0.05f, 20.0f, 160.0f), 0.03f, kBubbleInk));
    const std::vector<Vec2> mouth = OpenMouth(kFaceAt + Vec2(0.0f, -0.02f), 0.14f);
    face.push_back(art::Polygon(mouth, Color::Hex(0x7A1E22)));
    face.push_back(EllipseSlice(kFaceAt + Vec2(0.0f, -0.13f), {0.14f, 0.07f}, kFaceAt.x - 0.07f, kFaceAt.x + 0.07f, Color::Hex(0xF2707A)));
    face.push_back(art::Loop(mouth, 0.025f, kBubbleInk));
    for (const float side : {-1.0f, 1.0f}) face.push_back(art::Circle(kFaceAt + Vec2(side * 0.17f, -0.03f), 0.035f, Color::Hex(0xFF9A6A)));
    // Stars of delight either side.
    for (const auto& [at, r] : {std::pair{Vec2(-0.33f, 0.3f), 0.09f}, std::pair{Vec2(0.45f, 0.28f), 0.08f}, std::pair{Vec2(0.42f, -0.05f), 0.05f}}) {
        const std::vector<Vec2> star = StarRing(at, r, 0.45f * r, 5);
        face.push_back(art::Polygon(star, gold));
        face.push_back(art::Loop(star, 0.015f, Darker(gold, 0.35f)));
    }
    return DrawBubble("cheerBubble", Color::Hex(0xFFFFFF), std::move(face));
}

Art DrawFailBubble() {
    std::vector<Shape> face;
    AddInked(face, {art::Circle(kFaceAt, kFaceRadius, Color::Hex(0xA8C8EC))}, 0.03f, kBubbleInk);
    for (const float side : {-1.0f, 1.0f}) {
        face.push_back(art::Circle(kFaceAt + Vec2(side * 0.1f, 0.04f), 0.035f, kBubbleInk));
        face.push_back(art::Polyline({kFaceAt + Vec2(side * 0.17f, 0.11f), kFaceAt + Vec2(side * 0.05f, 0.145f)}, 0.025f, kBubbleInk));
    }
    face.push_back(art::Polyline(Arc(kFaceAt + Vec2(0.0f, -0.2f), 0.11f, 40.0f, 140.0f), 0.035f, kBubbleInk));
    const std::vector<Vec2> tear = Drop(kFaceAt + Vec2(0.14f, -0.05f), 0.035f, 0.0f);
    face.push_back(art::Polygon(tear, Color::Hex(0x5AB0F0)));
    face.push_back(art::Loop(tear, 0.012f, Color::Hex(0x1F5F9A)));
    return DrawBubble("failBubble", Color::Hex(0xE6EEF7), std::move(face));
}

// ---- Effects ----------------------------------------------------------------------------------

Art DrawChip() {
    const std::vector<Vec2> chip = {{-0.1f, 0.07f}, {0.03f, 0.11f}, {0.11f, -0.01f}, {0.03f, -0.11f}, {-0.1f, -0.06f}};
    return InBox("brickChip", kChipSize,
                 {art::Polygon(chip, Color::Hex(0xE4E4E4)),
                  Quad({-0.1f, 0.07f}, {0.03f, 0.11f}, {0.04f, 0.0f}, {-0.06f, -0.01f}, Color::Hex(0xFFFFFF)),
                  art::Loop(chip, 0.012f, Color::Hex(0xBDBDBD))});
}

Art DrawSparkle() {
    return InBox("brickSparkle", kSparkleSize,
                 {Glint({0.0f, 0.0f}, 0.15f, Color::Hex(0xFFFFFF)), Glint({0.0f, 0.0f}, 0.08f, Color::Hex(0xF4F4F4), 45.0f),
                  art::Circle({0.0f, 0.0f}, 0.035f, Color::Hex(0xFFFFFF))});
}

Art DrawShockWaveRing() {
    const float r = 0.5f * kShockWaveSize.x;
    const auto ring = [&](float radius, float width, float alpha) {
        return art::Loop(EllipseRing({0.0f, 0.0f}, Vec2(2.0f * radius), 0.0f, 72), width, Color{1.0f, 1.0f, 1.0f, alpha});
    };
    return InBox("shockWaveRing", kShockWaveSize, {ring(r - 0.25f, 0.3f, 0.12f), ring(r - 0.08f, 0.1f, 0.5f), ring(r - 0.015f, 0.03f, 0.3f)});
}

}  // namespace

const Art kBrickRed = DrawBrickRed();
const Art kBrickOrange = DrawBrickOrange();
const Art kBrickYellow = DrawBrickYellow();
const Art kBrickGreen = DrawBrickGreen();
const Art kBrickBlue = DrawBrickBlue();
const Art kBrickPurple = DrawBrickPurple();
const Art kBall = DrawBall();
const Art kBoardEucalyptus = DrawBoardEucalyptus();
const Art kBoardOchre = DrawBoardOchre();
const Art kBoardNight = DrawBoardNight();
const Art kSideWall = DrawBeam("sideWall", kSideWallSize, true);
const Art kTopWall = DrawBeam("topWall", kTopWallSize, false);
const Art kBackground = DrawBackground();
const Art kWaterBand = DrawWaterBand();
const Art kCheerBubble = DrawCheerBubble();
const Art kFailBubble = DrawFailBubble();
const Art kChip = DrawChip();
const Art kSparkle = DrawSparkle();
const Art kShockWaveRing = DrawShockWaveRing();

}  // namespace ruvo::breakout_art
