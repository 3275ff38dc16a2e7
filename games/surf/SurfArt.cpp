/*
 * Draws the surf pictures from plain shapes: boards, items, enemies, the water band, sea tiles and
 * particles. A drawing collects its shapes in paint order, back to front, and InBox turns the list
 * into a picture with a name and a size. Helpers supply the repeated points and shapes, such as
 * board bands, angry eyes, wave lines and bubbles. The constants at the end run the drawings once,
 * while the program initialises its globals, and keep the finished pictures. Moving a shape within
 * its list changes what covers what.
 */
#include "games/surf/SurfArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "presentation/look/ArtKit.h"

namespace ruvo::surf_art {
namespace {

// Every picture here is drawn in world units about its own middle and mapped into its unit box
// with the art kit's InBox, so circles stay round and strokes keep their width.
using namespace art_kit;

// ---- Surfboards -------------------------------------------------------------------------------

// A board's outline from its tail (u = -1) to its nose (u = 1): the middle line rising at the
// nose, and the half thickness, blunt at the tail and pointed at the nose.
constexpr float kBoardHalfLength = 1.24f;
// Half the thickness at the thickest point, u = -1/3; BoardHalf scales its curve so that its peak
// has this value.
constexpr float kBoardHalfThickness = 0.15f;
float BoardX(float u) { return kBoardHalfLength * u; }
// The floor at 0 leaves the tail half level at 0.02 and keeps pow from a negative base, which with
// the exponent 2.5 gives not-a-number. At the nose the line has risen to 0.12.
float BoardMiddle(float u) { return 0.02f + 0.1f * std::pow(std::max(u, 0.0f), 2.5f); }
// Needs u within -1 to 1: beyond either end one base turns negative and the result is not a
// number. The smaller exponent makes the tail swell quickly, the larger one tapers the nose, and
// both tips have no thickness.
float BoardHalf(float u) {
    // The curve peaks where 0.35 / (1 + u) equals 0.7 / (1 - u), that is at u = -1/3, with the
    // bases 2/3 and 4/3. The peak is about 1.06; a change to either exponent needs it worked out
    // again.
    const float peak = std::pow(2.0f / 3.0f, 0.35f) * std::pow(4.0f / 3.0f, 0.7f);  // the largest value, at u = -1/3
    return kBoardHalfThickness * std::pow(1.0f + u, 0.35f) * std::pow(1.0f - u, 0.7f) / peak;
}

// The band of the board between the fractions `low` and `high` (-1 bottom edge, 1 top edge) of
// its thickness, from u0 to u1.
Shape BoardBand(float u0, float u1, float low, float high, Color color) {
    // Each edge gets 25 points, both ends included, so a band has 50 corners.
    constexpr int kSteps = 24;
    std::vector<Vec2> bottom, top;
    for (int i = 0; i <= kSteps; ++i) {
        const float u = u0 + (u1 - u0) * static_cast<float>(i) / kSteps;
        // For the rail, -1 to -0.55, at u = -1/3 the middle is 0.02 and the half thickness 0.15,
        // so the band spans y from -0.13 to about -0.063.
        bottom.push_back({BoardX(u), BoardMiddle(u) + low * BoardHalf(u)});
        top.push_back({BoardX(u), BoardMiddle(u) + high * BoardHalf(u)});
    }
    // The top edge is appended backwards so that the corners run round the band; in forward order
    // the outline would cross itself.
    bottom.insert(bottom.end(), top.rbegin(), top.rend());
    return art::Polygon(std::move(bottom), color);
}

// A hibiscus of five petals about `center`.
void AddFlower(std::vector<Shape>& shapes, Vec2 center, float radius, Color petal, Color heart) {
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, and the 0.3 radians turn the flower so that no petal
        // points straight along the board.
        const float a = kTurn * static_cast<float>(i) / 5.0f + 0.3f;
        // A petal is centred 0.55 radius out and is 1.1 radius long, so it starts at the flower's
        // centre. The angle is in radians for Polar and in degrees for Oval.
        shapes.push_back(Oval(center + Polar(0.55f * radius, a), {1.1f * radius, 0.7f * radius}, a * math::kRadToDeg, petal));
    }
    shapes.push_back(art::Circle(center, 0.28f * radius, heart));
}

// A board in `deck` with a darker rail below and `decor` on the deck, outlined and finned.
Art DrawBoard(std::string name, Color deck, Color rail, std::vector<Shape> decor) {
    const Color ink = Color::Hex(0x1E2233);
    std::vector<Shape> shapes;
    // The fin goes in first, so the deck painted over it hides its upper edge at y = -0.06.
    AddInked(shapes, {art::Polygon({{-1.02f, -0.06f}, {-0.82f, -0.06f}, {-0.94f, -0.24f}, {-1.02f, -0.22f}}, Color::Hex(0x2E3A4F))},
             0.025f, ink);
    const Shape outline = BoardBand(-1.0f, 1.0f, -1.0f, 1.0f, deck);
    shapes.push_back(outline);
    // The rail comes before the decor, so a stripe that reaches down to -1, like those of the
    // lagoon board, crosses the rail too.
    shapes.push_back(BoardBand(-1.0f, 1.0f, -1.0f, -0.55f, rail));
    shapes.insert(shapes.end(), decor.begin(), decor.end());
    // A gleam along the deck.
    shapes.push_back(BoardBand(-0.7f, 0.55f, 0.55f, 0.75f, Color{1.0f, 1.0f, 1.0f, 0.45f}));
    // The outline reuses the deck's own points and comes last, so it covers the raw ends of the
    // rail, the decor and the gleam.
    shapes.push_back(art::Loop(outline.points, 0.05f, ink));
    return InBox(std::move(name), kBoardSize, std::move(shapes));
}

Art DrawBoardSunset() {
    // Both stripes are fractions of the thickness, so they bend with the board and narrow with it
    // towards the tips.
    return DrawBoard("surfboardSunset", Color::Hex(0xFFC93C), Color::Hex(0xD99A1E),
                     {BoardBand(-0.93f, 0.93f, -0.2f, 0.2f, Color::Hex(0xE63946)),
                      BoardBand(-0.9f, 0.9f, 0.27f, 0.42f, Color::Hex(0xF77F00))});
}

Art DrawBoardLagoon() {
    const Color teal = Color::Hex(0x138F8A);
    // A short stretch of u with the full range -1 to 1 makes a stripe across the board; a long
    // stretch with a narrow range makes a line along it. That line ends at 0.2, short of the
    // stripe that starts at 0.28.
    return DrawBoard("surfboardLagoon", Color::Hex(0xF7F3E8), Color::Hex(0xC9C2B0),
                     {BoardBand(0.28f, 0.4f, -1.0f, 1.0f, teal), BoardBand(0.47f, 0.53f, -1.0f, 1.0f, teal),
                      BoardBand(-0.62f, -0.5f, -1.0f, 1.0f, teal), BoardBand(-0.9f, 0.2f, -0.06f, 0.06f, teal)});
}

Art DrawBoardCoral() {
    std::vector<Shape> decor = {BoardBand(-0.95f, 0.95f, -0.05f, 0.05f, Color::Hex(0xFFFFFF))};
    // The flowers are placed through BoardX and BoardMiddle, so they follow the board if its
    // length or curve changes. Here u = -0.2 gives x = -0.248 and y = 0.04. They come after the
    // white line and lie over it.
    AddFlower(decor, {BoardX(-0.2f), BoardMiddle(-0.2f) + 0.02f}, 0.12f, Color::Hex(0xFFFFFF), Color::Hex(0xFFD23F));
    AddFlower(decor, {BoardX(0.35f), BoardMiddle(0.35f) + 0.01f}, 0.08f, Color::Hex(0xFFE3EC), Color::Hex(0xFFD23F));
    return DrawBoard("surfboardCoral", Color::Hex(0xFF6F61), Color::Hex(0xC8473B), std::move(decor));
}

// ---- Items ------------------------------------------------------------------------------------

// A five-armed star about `center`, an arm straight up: `radius` at the tips, `inner` of it
// between them, the arms rounded.
std::vector<Vec2> StarfishRing(Vec2 center, float radius, float inner) {
    // Sixteen points per arm put a point exactly on each tip (i = 0, 16, 32) and each dip (i = 8,
    // 24, 40). A count that is not a multiple of 10 would miss some of them.
    constexpr int kCount = 80;
    std::vector<Vec2> ring;
    for (int i = 0; i < kCount; ++i) {
        const float a = kTurn * static_cast<float>(i) / kCount;
        // Runs from 1 at a tip to 0 midway between two tips. The power above 1 slims the arms:
        // halfway down the cosine it gives about 0.41 instead of 0.5.
        const float arm = std::pow(0.5f + 0.5f * std::cos(5.0f * a), 1.3f);
        // With radius 0.42 and inner 0.42 the distance swings between 0.42 and about 0.18. The
        // added quarter turn points the first arm up.
        ring.push_back(center + Polar(radius * (inner + (1.0f - inner) * arm), a + 0.5f * math::kPi));
    }
    return ring;
}

Art DrawStarfish() {
    // A star with one arm up reaches 0.42 above its centre but only about 0.34 below it. Lowering
    // the centre by 0.035 balances this: the body spans about -0.375 to 0.385.
    const Vec2 middle{0.0f, -0.035f};
    std::vector<Shape> shapes;
    const Shape body = art::Polygon(StarfishRing(middle, 0.42f, 0.42f), Color::Hex(0xFF7A2F));
    shapes.push_back(body);
    shapes.push_back(art::Polygon(StarfishRing(middle, 0.27f, 0.45f), Color::Hex(0xFFA552)));
    for (int arm = 0; arm < 5; ++arm) {
        // The same quarter turn and fifth of a turn as in StarfishRing, so the dots stay on the
        // arms; change them together.
        const float a = 0.5f * math::kPi + kTurn * static_cast<float>(arm) / 5.0f;
        // The dots at 0.3 lie beyond the lighter star, whose tips end at 0.27, but still on the
        // body.
        for (const float r : {0.13f, 0.22f, 0.3f}) shapes.push_back(art::Circle(middle + Polar(r, a), 0.028f, Color::Hex(0xFFE4B8)));
    }
    shapes.push_back(art::Circle(middle, 0.04f, Color::Hex(0xFFE4B8)));
    shapes.push_back(art::Loop(body.points, 0.045f, Color::Hex(0x7A2705)));
    return InBox("starfish", kStarfishSize, std::move(shapes));
}

Art DrawShell() {
    const Color ink = Color::Hex(0x8C2D4A);
    const Vec2 hinge{0.0f, -0.33f};
    // The two angles mirror each other about 90 degrees, which keeps the fan symmetrical.
    constexpr float kFrom = 22.0f * math::kDegToRad, kTo = 158.0f * math::kDegToRad;
    // Six steps per rib put a point on each notch and, as six is even, on the top of each bump.
    constexpr int kRibs = 7, kStepsPerRib = 6;
    // The scalloped edge: a bump per rib.
    const auto edge = [&](float t) {
        const float a = kFrom + (kTo - kFrom) * t;
        // fmod gives the place within the rib, so the bump is 0 at the notches and 1 in the
        // middle. At t = 0.5, t * kRibs is 3.5, the bump is 1 and the shell's top lies at y =
        // -0.33 + 0.76 = 0.43.
        const float bump = std::sin(math::kPi * std::fmod(t * kRibs, 1.0f));
        return hinge + Vec2(0.48f * std::cos(a), 0.76f * std::sin(a)) * (0.92f + 0.08f * bump);
    };
    std::vector<Vec2> fan = {hinge};
    // The 43 edge points follow the hinge, and closing the ring back to the hinge gives the fan
    // its two straight sides.
    for (int i = 0; i <= kRibs * kStepsPerRib; ++i) fan.push_back(edge(static_cast<float>(i) / (kRibs * kStepsPerRib)));
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon({{-0.2f, -0.28f}, {0.2f, -0.28f}, {0.13f, -0.43f}, {-0.13f, -0.43f}}, Color::Hex(0xF28AA8))},
             0.035f, ink);
    const Shape shell = art::Polygon(fan, Color::Hex(0xFF9EBB));
    shapes.push_back(shell);
    // Every other rib lighter, then the grooves between them.
    for (int rib = 0; rib < kRibs; rib += 2) {
        std::vector<Vec2> slice = {hinge};
        // Samples the same fractions of the edge as the fan, so the light rib ends exactly on the
        // shell's rim. Rib 2, for example, takes samples 12 to 18 of 42.
        for (int i = 0; i <= kStepsPerRib; ++i) slice.push_back(edge(static_cast<float>(rib * kStepsPerRib + i) / (kRibs * kStepsPerRib)));
        shapes.push_back(art::Polygon(std::move(slice), Color::Hex(0xFFC9D8)));
    }
    for (int rib = 1; rib < kRibs; ++rib) {
        // Only the six inner rib borders get a groove. It aims at a notch, starting a quarter of
        // the way out from the hinge and stopping at 0.92, inside the outline.
        const Vec2 end = edge(static_cast<float>(rib) / kRibs);
        shapes.push_back(art::Polyline({hinge + 0.25f * (end - hinge), hinge + 0.92f * (end - hinge)}, 0.022f, Color::Hex(0xD9668A)));
    }
    shapes.push_back(art::Loop(fan, 0.045f, ink));
    return InBox("shell", kShellSize, std::move(shapes));
}

Art DrawFish() {
    const Color ink = Color::Hex(0x4A2E00), fin = Color::Hex(0xFF6B1A), white = Color::Hex(0xFFFFFF);
    // The body and its bands share these two values, so the bands are cut to the body's own curve.
    const Vec2 bodyAt{0.05f, 0.0f}, bodySize{0.72f, 0.5f};
    std::vector<Shape> shapes;
    AddInked(shapes,
             {
                 art::Polygon({{-0.22f, 0.03f}, {-0.46f, 0.26f}, {-0.38f, 0.0f}, {-0.46f, -0.26f}, {-0.22f, -0.03f}}, fin),
                 art::Polygon({{-0.18f, 0.16f}, {-0.04f, 0.31f}, {0.12f, 0.3f}, {0.2f, 0.18f}}, fin),
                 art::Polygon({{-0.1f, -0.18f}, {0.0f, -0.31f}, {0.1f, -0.18f}}, fin),
                 art::Ellipse(bodyAt, bodySize, Color::Hex(0xFFD60A)),
             },
             0.035f, ink);
    // Two white bands edged in ink, as a reef fish wears them.
    for (const auto& [x0, x1] : {std::pair{-0.12f, 0.0f}, std::pair{0.14f, 0.23f}}) {
        // The ink slice is 0.025 wider on each side and goes in before the white one, so a thin
        // dark edge stays visible. For the first band the ink runs from -0.145 to 0.025.
        shapes.push_back(EllipseSlice(bodyAt, bodySize, x0 - 0.025f, x1 + 0.025f, ink));
        shapes.push_back(EllipseSlice(bodyAt, bodySize, x0, x1, white));
    }
    shapes.push_back(Oval({-0.02f, -0.06f}, {0.14f, 0.07f}, -25.0f, fin));
    shapes.push_back(art::Circle({0.29f, 0.06f}, 0.055f, white));
    shapes.push_back(art::Circle({0.305f, 0.06f}, 0.03f, Color::Hex(0x111111)));
    shapes.push_back(art::Polyline({{0.36f, -0.07f}, {0.39f, -0.05f}}, 0.02f, ink));
    return InBox("fish", kFishSize, std::move(shapes));
}

Art DrawPearl() {
    // Each lighter circle is smaller and sits further up and to the left, inside the one before,
    // so the darker rims left showing at the lower right read as shading.
    std::vector<Shape> shapes = {
        art::Circle({0.0f, 0.0f}, 0.4f, Color{1.0f, 1.0f, 1.0f, 0.22f}),
        art::Circle({0.0f, -0.02f}, 0.35f, Color::Hex(0x5B3F6E)),
        art::Circle({0.0f, -0.02f}, 0.31f, Color::Hex(0xD6C1E6)),
        art::Circle({-0.035f, 0.01f}, 0.26f, Color::Hex(0xF1E8F7)),
        art::Circle({-0.06f, 0.04f}, 0.17f, Color::Hex(0xFFFDFE)),
        Oval({-0.12f, 0.13f}, {0.13f, 0.08f}, 35.0f, Color::Hex(0xFFFFFF)),
        Glint({0.24f, 0.25f}, 0.14f, Color::Hex(0xFFFFFF)),
    };
    return InBox("pearl", kPearlSize, std::move(shapes));
}

// ---- Enemies ----------------------------------------------------------------------------------

// Angry eyes under eyebrows slanting down to the middle: what says "avoid me".
void AddAngryEyes(std::vector<Shape>& shapes, Vec2 middle, float apart, float size, Color brow) {
    for (const float side : {-1.0f, 1.0f}) {
        // `side` is -1 for the left eye and 1 for the right; the horizontal offsets below are
        // multiplied by it, which mirrors the pair.
        const Vec2 eye = middle + Vec2(side * apart, 0.0f);
        shapes.push_back(art::Ellipse(eye, {size, 1.1f * size}, Color::Hex(0xFFFFFF)));
        // The pupil moves towards the middle and down, so the eyes look inwards and a little below
        // level.
        shapes.push_back(art::Circle(eye + Vec2(-side * 0.15f * size, -0.12f * size), 0.3f * size, Color::Hex(0x140008)));
        // The outer end of the brow is higher than the inner one. With size 0.14 and the right eye
        // at (0.14, 0.23), the brow falls from (0.245, 0.349) to (0.056, 0.293).
        shapes.push_back(art::Polyline({eye + Vec2(side * 0.75f * size, 0.85f * size), eye + Vec2(-side * 0.6f * size, 0.45f * size)},
                                       0.3f * size, brow));
    }
}

Art DrawJellyfish() {
    const Color ink = Color::Hex(0x3D0018), bellColor = Color::Hex(0xD81B60);
    constexpr float kRim = 0.02f, kHalfWidth = 0.47f;
    constexpr int kDome = 28, kScallops = 5, kStepsPerScallop = 4;
    std::vector<Vec2> bell;
    // The dome runs from the right end over the top to the left end, which is why the rim after it
    // goes left to right. Its top is at y = 0.02 + 0.6 = 0.62.
    for (int i = 0; i <= kDome; ++i)
        bell.push_back(Vec2(0.0f, kRim) + Polar(1.0f, math::kPi * static_cast<float>(i) / kDome) * Vec2(kHalfWidth, 0.6f));
    // The scalloped rim, left to right.
    for (int i = 1; i < kScallops * kStepsPerScallop; ++i) {
        // The loop leaves out both ends of the rim, as the dome has already added those points.
        const float t = static_cast<float>(i) / (kScallops * kStepsPerScallop);
        // The absolute sine makes five equal scallops that hang down at most 0.08, to y = -0.06,
        // and return to kRim between them.
        bell.push_back({-kHalfWidth + 2.0f * kHalfWidth * t, kRim - 0.08f * std::fabs(std::sin(math::kPi * kScallops * t))});
    }
    std::vector<Shape> tentacles;
    for (int i = 0; i < 5; ++i) {
        const float x = -0.3f + 0.15f * static_cast<float>(i);
        std::vector<Vec2> wave;
        for (int k = 0; k <= 12; ++k) {
            const float y = -0.02f - 0.047f * static_cast<float>(k);
            // Adding the tentacle's index to the angle shifts each wave, so the five do not sway
            // in step.
            wave.push_back({x + 0.045f * std::sin(1.1f * static_cast<float>(k) + static_cast<float>(i)), y});
        }
        tentacles.push_back(art::Polyline(std::move(wave), 0.065f, Color::Hex(0xB0124F)));
    }
    std::vector<Shape> shapes;
    // The ink halos all go in before the first tentacle, so the ink of one never covers its
    // neighbour. The dome follows and covers their upper ends.
    for (const Shape& t : tentacles) shapes.push_back(Halo(t, 0.035f, ink));
    shapes.insert(shapes.end(), tentacles.begin(), tentacles.end());
    const Shape dome = art::Polygon(bell, bellColor);
    shapes.push_back(dome);
    shapes.push_back(EllipseSlice({0.0f, kRim}, {2.0f * kHalfWidth, 0.36f}, -0.44f, 0.44f, Color::Hex(0x9C0D45)));
    shapes.push_back(Oval({-0.2f, 0.4f}, {0.2f, 0.1f}, 35.0f, Color::Hex(0xFF7AA8)));
    for (int i = 0; i < 3; ++i) shapes.push_back(art::Circle({0.18f + 0.08f * static_cast<float>(i), 0.42f - 0.09f * static_cast<float>(i)}, 0.03f, Color::Hex(0xF25C8E)));
    shapes.push_back(art::Loop(bell, 0.045f, ink));
    // Comes after the bell's outline, so that nothing is painted over the face.
    AddAngryEyes(shapes, {0.0f, 0.23f}, 0.14f, 0.14f, ink);
    return InBox("jellyfish", kJellyfishSize, std::move(shapes));
}

Art DrawSharkFin() {
    const Color ink = Color::Hex(0x0E1419), foam = Color::Hex(0xE8F8FF), ripple = Color::Hex(0x7FBCDD);
    // The fin's front edge from its foot up, then its back edge from the tip down, bitten twice.
    const std::vector<Vec2> front = {{-0.5f, -0.36f}, {-0.32f, -0.13f}, {-0.14f, 0.11f}, {0.03f, 0.32f}, {0.18f, 0.46f}};
    const std::vector<Vec2> back = {{0.3f, 0.52f},   {0.26f, 0.34f},  {0.2f, 0.29f},   {0.23f, 0.22f},  {0.22f, 0.15f}, {0.24f, -0.04f},
                                    {0.22f, -0.1f}, {0.29f, -0.15f}, {0.32f, -0.2f}, {0.44f, -0.36f}};
    std::vector<Vec2> fin = front;
    // `back` carries on from the tip where `front` stops, so joining them gives one ring round the
    // fin.
    fin.insert(fin.end(), back.begin(), back.end());
    std::vector<Vec2> shade = back;
    // These two points close the shaded part along x = 0.1, so its other side keeps the bites of
    // the back edge.
    shade.insert(shade.end(), {{0.1f, -0.36f}, {0.1f, 0.2f}});
    // From (0.18, 0.46) on, this list repeats the points of `front` in reverse, so the gleam sits
    // flush with the front edge. A change to `front` has to be made here too.
    const std::vector<Vec2> gleam = {{-0.42f, -0.36f}, {-0.26f, -0.15f}, {-0.1f, 0.07f}, {0.06f, 0.27f}, {0.2f, 0.41f}, {0.29f, 0.48f},
                                     {0.18f, 0.46f},   {0.03f, 0.32f},   {-0.14f, 0.11f}, {-0.32f, -0.13f}, {-0.5f, -0.36f}};
    // The churned water the fin cuts through, its wavy top hiding the fin's foot.
    std::vector<Vec2> water;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // Three ripples of 0.05 run along the top, and the last term lowers it towards the sides:
        // without the ripples it is at -0.31 in the middle and at -0.37 at both ends.
        water.push_back({-0.63f + 1.26f * t, -0.31f + 0.05f * std::sin(kTurn * 3.0f * t) - 0.06f * std::fabs(2.0f * t - 1.0f)});
    }
    // The wavy top ends at the right, so the lower right corner comes first and the lower left one
    // second.
    water.push_back({0.6f, -0.53f});
    water.push_back({-0.6f, -0.53f});
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(fin, Color::Hex(0x3C4A57))}, 0.045f, ink);
    shapes.push_back(art::Polygon(std::move(shade), Color::Hex(0x2A343D)));
    shapes.push_back(art::Polygon(gleam, Color::Hex(0x63788A)));
    AddInked(shapes, {art::Polygon(water, foam)}, 0.035f, ripple);
    shapes.push_back(art::Polyline({{-0.45f, -0.42f}, {-0.2f, -0.39f}, {0.05f, -0.42f}}, 0.03f, ripple));
    shapes.push_back(art::Polyline({{0.1f, -0.47f}, {0.3f, -0.44f}, {0.5f, -0.47f}}, 0.03f, ripple));
    for (const auto& [at, r] : {std::pair{Vec2(-0.58f, -0.16f), 0.045f}, std::pair{Vec2(-0.5f, -0.07f), 0.03f}, std::pair{Vec2(0.56f, -0.2f), 0.035f}})
        AddInked(shapes, {art::Circle(at, r, foam)}, 0.02f, ripple);
    return InBox("sharkFin", kSharkFinSize, std::move(shapes));
}

Art DrawUrchin() {
    const Color ink = Color::Hex(0x12001A);
    std::vector<Shape> shapes;
    const Shape spikes = art::Polygon(SpikeRing({0.0f, 0.0f}, 0.58f, 0.3f, 18), Color::Hex(0xE53950));
    shapes.push_back(Halo(spikes, 0.02f, ink));
    shapes.push_back(spikes);
    // This dark ring uses the same centre, inner value and spike count as the red one, so the
    // spikes line up and red is left showing towards the tips.
    shapes.push_back(art::Polygon(SpikeRing({0.0f, 0.0f}, 0.45f, 0.3f, 18), Color::Hex(0x3B0B4E)));
    // The round body goes over both rings and hides the roots of the spikes.
    AddInked(shapes, {art::Circle({0.0f, 0.0f}, 0.32f, Color::Hex(0x4E1466))}, 0.03f, ink);
    shapes.push_back(art::Circle({-0.02f, 0.02f}, 0.26f, Color::Hex(0x5E1C78)));
    for (const Vec2 at : {Vec2(-0.15f, -0.15f), Vec2(0.0f, -0.2f), Vec2(0.15f, -0.15f), Vec2(-0.22f, 0.02f), Vec2(0.22f, 0.02f)})
        shapes.push_back(art::Circle(at, 0.025f, Color::Hex(0x8E3AAE)));
    AddAngryEyes(shapes, {0.0f, 0.05f}, 0.11f, 0.13f, ink);
    return InBox("urchin", kUrchinSize, std::move(shapes));
}

// ---- Water and sea ----------------------------------------------------------------------------

constexpr float kWaterHalfWidth = 0.5f * kWaterBandSize.x;
constexpr int kWaves = 6;  // across the band's width, so its two ends meet when it repeats sideways

// The crest line of a wave train: a trochoid, sharp at the crests and flat in the troughs, of
// `kWaves` waves, `steps` points each, from the left end to the right.
std::vector<Vec2> WaveLine(float level, float height, float phase, int steps) {
    // One wave's length is the band's width divided by kWaves. It must stay above pi times
    // `height`, or the points run backwards near the crests and the line loops.
    const float length = 2.0f * kWaterHalfWidth / kWaves;
    std::vector<Vec2> line;
    // Both ends are included: with 16 steps per wave the line has 97 points.
    for (int i = 0; i <= kWaves * steps; ++i) {
        const float theta = kTurn * static_cast<float>(i) / static_cast<float>(steps);
        // The sine draws the points together at the crests and spreads them in the troughs. The
        // last term cancels its value at the start, so for any phase the first point lies on the
        // left end and, six whole turns later, the last on the right end.
        const float x = -kWaterHalfWidth + length * theta / kTurn - 0.5f * height * std::sin(theta + phase) + 0.5f * height * std::sin(phase);
        // `height` is measured from trough to crest. The two ends get the same y, since they are
        // whole turns apart, so neighbouring bands meet without a step.
        line.push_back({x, level + 0.5f * height * std::cos(theta + phase)});
    }
    return line;
}

Art DrawWaterBand() {
    const Color white = Color::Hex(0xFFFFFF);
    constexpr int kSteps = 16;
    const std::vector<Vec2> back = WaveLine(0.84f, 0.5f, 1.6f, kSteps);
    // Phase 0 puts a crest at the very first point, and the foam below relies on that. The crests
    // reach y = 0.66 + 0.31 = 0.97.
    const std::vector<Vec2> front = WaveLine(0.66f, 0.62f, 0.0f, kSteps);
    std::vector<Shape> shapes = {
        FilledToBottom(back, kWaterBandSize, Color::Hex(0x8FD3F5, 0.5f)),
        art::Polyline(back, 0.06f, Color{1.0f, 1.0f, 1.0f, 0.55f}),
        FilledToBottom(front, kWaterBandSize, Color::Hex(0x4FB0E6, 0.75f)),
        FilledToBottom(WaveLine(-0.35f, 0.3f, 2.2f, kSteps), kWaterBandSize, Color::Hex(0x2F8FD0, 0.55f)),
    };
    // Foam on each front crest: they lie every kSteps points, the first and last at the two ends,
    // which get half a cap each, run on a little past the end so that two bands side by side
    // join their halves without a notch.
    const Vec2 lift{0.0f, 0.02f}, onward{0.08f, 0.0f};
    // Seven caps for six waves: five whole ones and a half at each end.
    for (int wave = 0; wave <= kWaves; ++wave) {
        std::vector<Vec2> cap;
        // The extra point lies 0.08 outside the band. It goes in before the crest's points here,
        // and after them at the right end, to keep the line running left to right.
        if (wave == 0) cap.push_back(front.front() + lift - onward);
        // A whole cap takes seven points, three on each side of the crest. The limits keep the
        // index within the line: wave 0 takes 0 to 3 and wave 6 takes 93 to 96.
        for (int k = std::max(wave * kSteps - 3, 0); k <= std::min(wave * kSteps + 3, kWaves * kSteps); ++k)
            cap.push_back(front[static_cast<std::size_t>(k)] + lift);
        if (wave == kWaves) cap.push_back(front.back() + lift + onward);
        shapes.push_back(art::Polyline(std::move(cap), 0.16f, white));
    }
    // Flecks of foam behind each crest and glints on the water's face.
    for (int wave = 0; wave < kWaves; ++wave) {
        // The offsets below are measured from this crest. The loop leaves out the crest at the
        // right end, whose flecks would fall outside the band.
        const float x = front[static_cast<std::size_t>(wave * kSteps)].x;
        shapes.push_back(art::Circle({x + 0.5f, 0.48f}, 0.07f, Color{1.0f, 1.0f, 1.0f, 0.85f}));
        shapes.push_back(art::Circle({x + 0.85f, 0.32f}, 0.05f, Color{1.0f, 1.0f, 1.0f, 0.7f}));
        shapes.push_back(art::Circle({x + 2.9f, 0.5f}, 0.05f, Color{1.0f, 1.0f, 1.0f, 0.75f}));
        // Alternating between two depths keeps the glints from forming a single row.
        const float y = wave % 2 == 0 ? -0.1f : -0.6f;
        shapes.push_back(art::Polyline({{x + 1.0f, y}, {x + 1.4f, y + 0.05f}, {x + 1.8f, y}}, 0.05f, Color::Hex(0xC9EEFF, 0.6f)));
    }
    return InBox("waterBand", kWaterBandSize, std::move(shapes));
}

constexpr float kTileHalfWidth = 11.0f;
const Color kSeaBase = Color::Hex(0x17508F);

// A wavy band across the tile from `low` to `high`, its edges rising and falling by `swell`.
Shape SeaBand(float low, float high, float swell, float phase, Color color) {
    constexpr int kSteps = 40;
    std::vector<Vec2> corners;
    for (int i = 0; i <= kSteps; ++i) {
        // The steps are 0.55 wide, and the upper edge uses the same x positions from right to left
        // to close the band.
        const float x = -kTileHalfWidth + 2.0f * kTileHalfWidth * static_cast<float>(i) / kSteps;
        corners.push_back({x, low + swell * std::sin(0.5f * x + phase)});
    }
    for (int i = kSteps; i >= 0; --i) {
        const float x = -kTileHalfWidth + 2.0f * kTileHalfWidth * static_cast<float>(i) / kSteps;
        // The upper edge has a longer wave and another phase than the lower one, so the band's
        // thickness varies. With edges 2.2 apart and a swell of 0.25 it stays at least 1.7 thick.
        corners.push_back({x, high + swell * std::sin(0.4f * x + 1.7f * phase)});
    }
    return art::Polygon(std::move(corners), color);
}

// A slanting shaft of light from `top` down to `bottom`, `width` wide in its middle and fading
// to nothing at both ends (no hard edge where one tile meets the next), its core brighter.
void AddLightShaft(std::vector<Shape>& shapes, Vec2 top, Vec2 bottom, float width) {
    constexpr int kSteps = 16;
    // Two layers of the same faint colour are laid down; where the narrow one covers the wide one
    // their opacity builds up, which makes the core.
    for (const float w : {width, 0.45f * width}) {
        std::vector<Vec2> left, right;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            // A negative base would make pow return not-a-number. The power below 1 keeps the
            // shaft broad along its length and narrows it quickly near the ends; at width 1.1 the
            // outer layer's half width is 0.55 at t = 0.5.
            const float half = 0.5f * w * std::pow(std::max(std::sin(math::kPi * t), 0.0f), 0.6f);  // sin(pi) rounds below 0
            const Vec2 middle = top + (bottom - top) * t;
            left.push_back(middle - Vec2(half, 0.0f));
            right.push_back(middle + Vec2(half, 0.0f));
        }
        // The right side is added from bottom to top without its two end points, because there the
        // half width is 0 and both sides meet. That leaves 32 corners.
        left.insert(left.end(), right.rbegin() + 1, right.rend() - 1);
        shapes.push_back(art::Polygon(std::move(left), Color::Hex(0x8CCBF2, 0.08f)));
    }
}

void AddBubble(std::vector<Shape>& shapes, Vec2 at, float radius) {
    shapes.push_back(art::Circle(at, radius, Color::Hex(0x9ED8F7, 0.15f)));
    // The rim is a fifth of the radius but at least 0.03, so small bubbles keep a visible edge:
    // radius 0.09 would give 0.018 and gets 0.03, while 0.22 gets 0.044.
    shapes.push_back(Ring(at, radius, std::max(0.03f, 0.2f * radius), Color{1.0f, 1.0f, 1.0f, 0.45f}));
    shapes.push_back(art::Circle(at + Vec2(-0.35f, 0.35f) * radius, 0.25f * radius, Color{1.0f, 1.0f, 1.0f, 0.7f}));
}

struct BubbleAt {
    Vec2 at;
    float radius;
};

// A tile: the deep blue, with everything else kept clear of its top and bottom edges so any
// tile can follow any other.
Art DrawSeaTile(std::string name, float phase, std::initializer_list<float> bands, std::initializer_list<std::pair<float, float>> shafts,
                std::initializer_list<BubbleAt> bubbles) {
    std::vector<Shape> shapes = {art::Rect({0.0f, 0.0f}, kSeaTileSize, kSeaBase)};
    bool lighter = true;
    for (const float middle : bands) {
        // Adding `middle` to the phase gives each band of a tile its own wave. A band stays within
        // 1.35 of its middle, so bands 3.2 apart, as in the first tile, leave the base colour
        // showing between them.
        shapes.push_back(SeaBand(middle - 1.1f, middle + 1.1f, 0.25f, phase + middle, lighter ? Color::Hex(0x1B5C9E) : Color::Hex(0x134580)));
        lighter = !lighter;
    }
    // The second number is how far the shaft drifts sideways on its way down: {-6.5, 1.5} runs
    // from (-6.5, 5.7) to (-5, -5.7).
    for (const auto& [x, slant] : shafts) AddLightShaft(shapes, {x, 5.7f}, {x + slant, -5.7f}, 1.1f);
    for (const BubbleAt& b : bubbles) AddBubble(shapes, b.at, b.radius);
    return InBox(std::move(name), kSeaTileSize, std::move(shapes));
}

// ---- Particles --------------------------------------------------------------------------------

Art DrawSparkle() {
    return InBox("sparkle", kSparkleSize,
                 {Glint({0.0f, 0.0f}, 0.15f, Color::Hex(0xFFFFFF)), Glint({0.0f, 0.0f}, 0.08f, Color::Hex(0xFFF8D6), 45.0f),
                  art::Circle({0.0f, 0.0f}, 0.035f, Color::Hex(0xFFFFFF))});
}

Art DrawSplash() {
    const Color water = Color::Hex(0xDDF4FF), rim = Color::Hex(0x9FDBF7);
    std::vector<Shape> shapes;
    for (const std::vector<Vec2>& drop : {Drop({0.0f, -0.05f}, 0.095f, 0.0f), Drop({-0.115f, -0.09f}, 0.05f, 35.0f),
                                          Drop({0.115f, -0.09f}, 0.05f, -35.0f)}) {
        // The same ring of points serves for the fill and for the rim, so the line follows the
        // drop's edge.
        shapes.push_back(art::Polygon(drop, water));
        shapes.push_back(art::Loop(drop, 0.02f, rim));
    }
    shapes.push_back(Oval({-0.035f, -0.04f}, {0.04f, 0.07f}, 20.0f, Color::Hex(0xFFFFFF)));
    shapes.push_back(art::Circle({0.09f, 0.12f}, 0.025f, water));
    shapes.push_back(art::Circle({-0.1f, 0.1f}, 0.018f, water));
    return InBox("splash", kSplashSize, std::move(shapes));
}

}  // namespace

// These run in the order written, before main in an ordinary program. The order against globals in
// other source files is not fixed, so another global's initialiser must not count on a picture
// being ready.
const Art kBoardSunset = DrawBoardSunset();
const Art kBoardLagoon = DrawBoardLagoon();
const Art kBoardCoral = DrawBoardCoral();
const Art kStarfish = DrawStarfish();
const Art kShell = DrawShell();
const Art kFish = DrawFish();
const Art kPearl = DrawPearl();
const Art kJellyfish = DrawJellyfish();
const Art kSharkFin = DrawSharkFin();
const Art kUrchin = DrawUrchin();
const Art kWaterBand = DrawWaterBand();
// The arguments are the phase, the band middles, the shafts and the bubbles. The three tiles
// differ in all of these, so a run of them does not look like one repeated picture.
const Art kSeaTileA = DrawSeaTile("seaTileA", 0.0f, {-3.0f, 0.2f, 3.4f}, {{-6.5f, 1.5f}, {2.0f, 2.2f}},
                                  {{{-8.0f, -2.0f}, 0.22f}, {{-7.6f, -1.3f}, 0.12f}, {{4.5f, 2.4f}, 0.18f}, {{5.0f, 3.1f}, 0.1f},
                                   {{8.6f, -4.2f}, 0.25f}, {{-2.0f, 4.6f}, 0.14f}});
const Art kSeaTileB = DrawSeaTile("seaTileB", 1.3f, {-2.2f, 1.6f}, {{-1.0f, 1.8f}, {7.0f, 1.2f}},
                                  {{{-5.0f, 3.5f}, 0.2f}, {{-4.6f, 4.3f}, 0.11f}, {{3.0f, -3.8f}, 0.24f}, {{9.0f, 0.5f}, 0.15f},
                                   {{-9.2f, -4.5f}, 0.13f}});
const Art kSeaTileC = DrawSeaTile("seaTileC", 2.6f, {-3.6f, -0.4f, 2.8f}, {{-8.5f, 2.4f}, {4.5f, 1.6f}},
                                  {{{0.5f, 1.0f}, 0.26f}, {{1.0f, 1.8f}, 0.14f}, {{1.3f, 2.4f}, 0.09f}, {{-6.0f, -4.0f}, 0.18f},
                                   {{7.5f, 4.4f}, 0.16f}});
const Art kSparkle = DrawSparkle();
const Art kSplash = DrawSplash();

}  // namespace ruvo::surf_art
