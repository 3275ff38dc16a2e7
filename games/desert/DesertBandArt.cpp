/*
 * Draws the gem, rocks, cacti and jellyfish placed along the training band, as shape lists ordered
 * back to front. A builder for each kind takes what varies, such as an outline, a height or a
 * colour, and the constants at the end run them once during static initialisation.
 */
#include "games/desert/DesertBandArt.h"

#include <string>
#include <utility>
#include <vector>

namespace ruvo::desert_art {
namespace {

using namespace art_kit;

constexpr Color kInk = Color::Hex(0x3A2A1E);

Art Gem() {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon({{0.0f, 0.27f}, {0.22f, 0.05f}, {0.0f, -0.27f}, {-0.22f, 0.05f}}, Color::Hex(0x4DD0E1))},
             0.04f, kInk);
    // The light facet reuses the diamond's top and side corners, so it covers exactly the part
    // above y = 0.05.
    shapes.push_back(art::Polygon({{0.0f, 0.27f}, {0.22f, 0.05f}, {-0.22f, 0.05f}}, Color::Hex(0xB2EBF2)));
    shapes.push_back(Glint({-0.07f, 0.1f}, 0.06f, Color::White()));
    return InBox("band gem", kBandGemSize, std::move(shapes));
}

Art Rock(std::string name, std::vector<Vec2> outline, Color stone) {
    std::vector<Shape> shapes;
    AddInked(shapes, {art::Polygon(std::move(outline), stone)}, 0.06f, kInk);
    // Highlight and shade are derived from `stone`, so a new rock needs only one colour.
    shapes.push_back(Oval({-0.2f, 0.1f}, {0.4f, 0.15f}, 15.0f, Lighter(stone, 0.25f)));
    shapes.push_back(Oval({0.25f, -0.2f}, {0.3f, 0.1f}, -10.0f, Darker(stone, 0.2f)));
    return InBox(std::move(name), kRockSize, std::move(shapes));
}

Art Cactus(std::string name, float height, bool twoArms) {
    const Color green = Color::Hex(0x43A047);
    // The plant grows up from the box's lower edge, so cacti of different heights share a foot
    // line. A height above kCactusSize.y would pass the box's top.
    const float bottom = -kCactusSize.y / 2.0f;
    const float top = bottom + height;
    // The arm's joints are fractions of the height: at 2.7 it leaves the trunk 1.215 above the
    // foot and ends at 2.025. It starts at x = 0.15, inside the trunk's half width of 0.18, so no
    // gap shows.
    std::vector<Shape> parts{art::RoundedRect({0.0f, (bottom + top) / 2.0f}, {0.36f, height}, 0.18f, green),
                             art::Polyline({{0.15f, bottom + height * 0.45f}, {0.4f, bottom + height * 0.45f}, {0.4f, bottom + height * 0.75f}},
                                           0.2f, green)};
    if (twoArms)
        parts.push_back(art::Polyline({{-0.15f, bottom + height * 0.35f}, {-0.4f, bottom + height * 0.35f}, {-0.4f, bottom + height * 0.6f}},
                                      0.2f, green));
    std::vector<Shape> shapes;
    AddInked(shapes, parts, 0.05f, kInk);
    for (int i = 0; i < 4; ++i)
        shapes.push_back(art::Polyline({{-0.05f, bottom + height * (0.2f + 0.2f * static_cast<float>(i))},
                                        {0.05f, bottom + height * (0.25f + 0.2f * static_cast<float>(i))}},
                                       0.03f, Color::Hex(0xC5E1A5)));
    return InBox(std::move(name), kCactusSize, std::move(shapes));
}

// A bell over wavy tentacles, with the glow of its inside.
Art Jelly(std::string name, Color bell) {
    std::vector<Shape> shapes;
    // The tentacles come first, so that the bell's rim is drawn over their upper ends at y = 0.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.27f + 0.18f * static_cast<float>(i);
        shapes.push_back(art::Polyline({{x, 0.0f}, {x + 0.07f, -0.2f}, {x - 0.05f, -0.4f}, {x + 0.05f, -0.6f}}, 0.05f,
                                       Color{bell.r, bell.g, bell.b, 0.8f}));
    }
    std::vector<Vec2> dome;
    constexpr int kSteps = 16;
    // Half a unit circle, squeezed to 0.47 wide on either side and 0.6 high; the closing edge is
    // the flat rim at y = 0.
    for (int i = 0; i <= kSteps; ++i) dome.push_back(Polar(1.0f, kTurn / 2.0f * static_cast<float>(i) / kSteps) * Vec2{0.47f, 0.6f});
    AddInked(shapes, {art::Polygon(std::move(dome), Color{bell.r, bell.g, bell.b, 0.85f})}, 0.04f, Darker(bell, 0.4f));
    shapes.push_back(Oval({0.0f, 0.22f}, {0.5f, 0.3f}, 0.0f, Color{1.0f, 1.0f, 1.0f, 0.35f}));
    shapes.push_back(art::Circle({-0.14f, 0.12f}, 0.05f, kInk));
    shapes.push_back(art::Circle({0.14f, 0.12f}, 0.05f, kInk));
    return InBox(std::move(name), kJellySize, std::move(shapes));
}

}  // namespace

const Art kBandGem = Gem();
// Both rock outlines end in a flat edge at y = -0.5, so they rest level when placed at the same
// height.
const Art kRockRound = Rock("rock round", {{-0.75f, -0.5f}, {-0.6f, 0.1f}, {-0.2f, 0.45f}, {0.35f, 0.4f}, {0.75f, -0.05f}, {0.7f, -0.5f}},
                            Color::Hex(0x8D6E63));
const Art kRockFlat = Rock("rock flat", {{-0.8f, -0.5f}, {-0.7f, -0.1f}, {-0.1f, 0.15f}, {0.6f, 0.05f}, {0.8f, -0.5f}},
                           Color::Hex(0xA1887F));
const Art kCactusTall = Cactus("cactus tall", 2.7f, true);
const Art kCactusSmall = Cactus("cactus small", 2.0f, false);
const Art kJellyPink = Jelly("jellyfish pink", Color::Hex(0xF48FB1));
const Art kJellyBlue = Jelly("jellyfish blue", Color::Hex(0x81D4FA));

}  // namespace ruvo::desert_art
