/*
 * Builds the game's pictures as lists of flat shapes, painted in list order so that later shapes
 * cover earlier ones. The larger pictures come from Draw functions that lay shapes out in world
 * units around the centre and hand them to InBox with their size; the small ones are written
 * directly in the unit box, from -0.5 to 0.5. The constants at the end call those functions once,
 * at start-up. Outlines are made by painting a dark shape first and a slightly smaller coloured
 * one over it.
 */
#include "games/drone/DroneArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace ruvo::drone_art {
namespace {

using namespace art_kit;

const Color kWhite = Color::Hex(0xFFFFFF);
const Color kInk = Color::Hex(0x1B1F2A);

// ---- Sky and terraces -----------------------------------------------------------------------

Art DrawSky() {
    std::vector<Shape> shapes;
    const Vec2 half = kSkySize / 2.0f;
    // Bands from a deep blue top to a warm haze at the horizon.
    const Color top = Color::Hex(0x3A7BD5), bottom = Color::Hex(0xBFE3F2);
    constexpr int kBands = 12;
    for (int i = 0; i < kBands; ++i) {
        // Dividing by kBands - 1 makes the last band exactly the bottom colour: t runs from 0 at i
        // = 0 to 11 / 11 = 1 at i = 11.
        const float t = static_cast<float>(i) / static_cast<float>(kBands - 1);
        const float y0 = half.y - kSkySize.y * static_cast<float>(i) / kBands;
        // y0 is the band's top edge and the rectangle is placed by its centre, half a band lower:
        // the first band starts at 7 and is centred near 6.42. The extra 0.02 of height makes
        // neighbours overlap, which hides seams between them.
        shapes.push_back(art::Rect({0.0f, y0 - kSkySize.y / (2.0f * kBands)}, {kSkySize.x, kSkySize.y / kBands + 0.02f},
                                   Mix(top, bottom, t)));
    }
    // The sun and its glow, upper right.
    for (const auto& [r, a] : {std::pair{2.2f, 0.12f}, std::pair{1.6f, 0.2f}, std::pair{1.1f, 0.35f}})
        shapes.push_back(art::Circle({8.5f, 4.3f}, r, Color::Hex(0xFFF3B0, a)));
    // The solid disc goes on after the translucent glow rings, so they show just around it.
    shapes.push_back(art::Circle({8.5f, 4.3f}, 0.8f, Color::Hex(0xFFE066)));
    // Soft clouds.
    for (const Vec2 c : {Vec2{-8.0f, 3.6f}, Vec2{-2.5f, 5.0f}, Vec2{3.5f, 2.6f}, Vec2{-6.0f, 0.8f}}) {
        const Color cloud = kWhite.WithAlpha(0.85f);
        // Three overlapping ovals make one cloud; being translucent, they look denser where they
        // overlap.
        shapes.push_back(Oval(c, {2.6f, 0.8f}, 0.0f, cloud));
        shapes.push_back(Oval(c + Vec2{-0.5f, 0.3f}, {1.2f, 0.8f}, 0.0f, cloud));
        shapes.push_back(Oval(c + Vec2{0.4f, 0.35f}, {1.4f, 1.0f}, 0.0f, cloud));
    }
    return InBox("droneSky", kSkySize, std::move(shapes));
}

// Terraced hills: three stepped bands of fields, each with a darker lip, over a valley.
Art DrawTerraces() {
    std::vector<Shape> shapes;
    const Vec2 half = kTerracesSize / 2.0f;
    const Color fields[] = {Color::Hex(0x9BD770), Color::Hex(0x66B032), Color::Hex(0x3B8B2E)};
    for (int level = 0; level < 3; ++level) {
        // The half height is 3, so the ridges lie around 2.0, 0.4 and -1.2. Going from top to
        // bottom lets the nearer band cover the lower part of the one behind it.
        const float top = half.y - 1.0f - 1.6f * static_cast<float>(level);
        std::vector<Vec2> line;
        // Fifteen points, both ends included, give steps of 28 / 14 = 2 units from edge to edge.
        for (int i = 0; i <= 14; ++i) {
            const float x = -half.x + kTerracesSize.x * static_cast<float>(i) / 14.0f;
            // Adding the level to the sine's angle shifts the wave, so the three ridges don't run
            // parallel.
            line.push_back({x, top + 0.35f * std::sin(0.7f * x + static_cast<float>(level))});
        }
        // The band is a copy of the ridge closed through the bottom right and then the bottom left
        // corner, which keeps the outline from crossing itself. The open line is kept for the lip.
        std::vector<Vec2> band = line;
        band.push_back({half.x, -half.y});
        band.push_back({-half.x, -half.y});
        shapes.push_back(art::Polygon(band, fields[level]));
        shapes.push_back(art::Polyline(line, 0.12f, Darker(fields[level], 0.35f)));
    }
    return InBox("droneTerraces", kTerracesSize, std::move(shapes));
}

// The lamps follow the same ridge formula as DrawTerraces, raised by 0.1. A change to the spacing
// or the wave there must be made here too, or the lamps leave the terrace edges.
Art DrawTerraceLights(bool lit) {
    std::vector<Shape> shapes;
    const Vec2 half = kTerracesSize / 2.0f;
    for (int level = 0; level < 3; ++level) {
        const float top = half.y - 1.0f - 1.6f * static_cast<float>(level);
        for (int i = 0; i < 12; ++i) {
            // Lamps stand 2.3 apart and each level starts 0.6 further right: level 0 runs from
            // -12.8 to 12.5 and level 2 ends at 13.7, within the half width of 14.
            const float x = -half.x + 1.2f + 2.3f * static_cast<float>(i) + 0.6f * static_cast<float>(level);
            const Vec2 at{x, top + 0.35f * std::sin(0.7f * x + static_cast<float>(level)) + 0.1f};
            if (lit) shapes.push_back(art::Circle(at, 0.32f, Color::Hex(0x7DF9FF, 0.35f)));
            shapes.push_back(art::Circle(at, 0.1f, lit ? Color::Hex(0xE8FFFF) : Color::Hex(0x2E5E4E)));
        }
    }
    return InBox(lit ? "droneTerraceLightsLit" : "droneTerraceLights", kTerracesSize, std::move(shapes));
}

// ---- The drone ----------------------------------------------------------------------------

// A quadcopter seen from the front: a rounded body with a lens, two arms out to rotors whose
// blades blur into discs, and skids below. `glow` wraps it in an electric halo.
Art DrawDrone(std::string name, Color body, Color lens, bool glow, Vec2 size) {
    std::vector<Shape> shapes;
    // Half sizes, from which most of the drone is proportioned: 1.8 by 1.0 gives w = 0.9 and h =
    // 0.5, so the rotors sit at x = ±0.675. Line widths are fixed and don't scale with the size.
    const float w = size.x / 2.0f, h = size.y / 2.0f;
    // The halo is painted first, so the drone stays in front of it.
    if (glow) {
        shapes.push_back(Oval({0.0f, 0.0f}, size * 1.05f, 0.0f, Color::Hex(0x7DF9FF, 0.35f)));
        for (int i = 0; i < 8; ++i) {
            const float a = kTurn * static_cast<float>(i) / 8.0f;
            // Turning the middle point a little further than the two ends bends the bolt into a
            // kink instead of a straight ray.
            shapes.push_back(art::Polyline({Polar(0.3f * w, a), Polar(0.6f * w, a + 0.3f), Polar(0.9f * w, a)}, 0.04f,
                                           Color::Hex(0xE8FFFF)));
        }
    }
    // Arms and rotor hubs.
    shapes.push_back(art::Rect({0.0f, 0.35f * h}, {1.5f * w, 0.08f * size.y}, Darker(body, 0.4f)));
    for (const float x : {-0.75f * w, 0.75f * w}) {
        shapes.push_back(art::Rect({x, 0.5f * h}, {0.06f * size.x, 0.3f * h}, kInk));
        shapes.push_back(Oval({x, 0.72f * h}, {0.5f * w, 0.14f * h}, 0.0f, Color::Hex(0xD9E2EC, 0.75f)));
        // A thin dark blade across the pale disc keeps the rotor readable against a light sky.
        shapes.push_back(art::Rect({x, 0.72f * h}, {0.48f * w, 0.03f * h}, kInk));
    }
    // Skids.
    shapes.push_back(art::Polyline({{-0.45f * w, -0.4f * h}, {-0.55f * w, -0.85f * h}}, 0.05f, kInk));
    shapes.push_back(art::Polyline({{0.45f * w, -0.4f * h}, {0.55f * w, -0.85f * h}}, 0.05f, kInk));
    shapes.push_back(art::Rect({0.0f, -0.88f * h}, {1.3f * w, 0.05f * size.y}, kInk));
    // Body and lens.
    shapes.push_back(art::RoundedRect({0.0f, 0.0f}, {0.95f * w, 0.95f * h}, 0.25f * h, kInk));
    // Slightly smaller than the dark shape beneath, which is left showing as the outline.
    shapes.push_back(art::RoundedRect({0.0f, 0.0f}, {0.88f * w, 0.86f * h}, 0.22f * h, body));
    shapes.push_back(art::Circle({0.0f, -0.05f * h}, 0.22f * h, kInk));
    shapes.push_back(art::Circle({0.0f, -0.05f * h}, 0.15f * h, lens));
    shapes.push_back(art::Circle({-0.05f * h, 0.02f * h}, 0.05f * h, kWhite));
    return InBox(std::move(name), size, std::move(shapes));
}

Art DrawHitSparks() {
    std::vector<Shape> shapes;
    shapes.push_back(art::Circle({0.0f, 0.0f}, 0.9f, Color::Hex(0xFF5E3A, 0.25f)));
    // The star's outer radius of 0.95 and the glow's 0.9 both stay within the half size of 1.
    shapes.push_back(art::Polygon(StarRing({0.0f, 0.0f}, 0.95f, 0.35f, 8), Color::Hex(0xFFB703, 0.8f)));
    return InBox("droneHitSparks", kHitSparksSize, std::move(shapes));
}

// ---- Balloons -----------------------------------------------------------------------------

Art DrawBaloon() {
    const Color skin = Color::Hex(0xFF4D6D);
    std::vector<Shape> shapes;
    // The string starts at -0.35, behind the knot, so its upper end is hidden; it ends at -0.93,
    // just inside the half height of 0.95.
    shapes.push_back(art::Polyline({{0.0f, -0.35f}, {0.08f, -0.6f}, {-0.05f, -0.8f}, {0.03f, -0.93f}}, 0.025f, kInk));
    shapes.push_back(art::Polygon({{-0.09f, -0.42f}, {0.09f, -0.42f}, {0.0f, -0.3f}}, Darker(skin, 0.3f)));
    // 0.06 larger than the skin in both directions, this leaves a dark rim 0.03 wide.
    shapes.push_back(Oval({0.0f, 0.25f}, {1.24f, 1.36f}, 0.0f, Darker(skin, 0.45f)));
    shapes.push_back(Oval({0.0f, 0.25f}, {1.18f, 1.3f}, 0.0f, skin));
    shapes.push_back(Oval({-0.24f, 0.5f}, {0.26f, 0.44f}, 20.0f, kWhite.WithAlpha(0.6f)));
    return InBox("droneBaloon", kBaloonSize, std::move(shapes));
}

// ---- The boss -----------------------------------------------------------------------------

Art DrawBoss() {
    std::vector<Shape> shapes;
    const Color hull = Color::Hex(0x5C2A3D), plate = Color::Hex(0x8E3B46), eye = Color::Hex(0xFF2E2E);
    // Four rotors on heavy arms.
    shapes.push_back(art::Rect({0.0f, 0.35f}, {2.6f, 0.14f}, kInk));
    for (const float x : {-1.2f, 1.2f}) {
        shapes.push_back(Oval({x, 0.62f}, {0.9f, 0.18f}, 0.0f, Color::Hex(0xC9CED6, 0.7f)));
        shapes.push_back(art::Rect({x, 0.5f}, {0.1f, 0.3f}, kInk));
    }
    // Gun barrels under the hull.
    for (const float x : {-0.8f, 0.8f}) shapes.push_back(art::RoundedRect({x, -0.55f}, {0.22f, 0.6f}, 0.08f, kInk));
    // The hull: an angular plate with a glaring eye.
    shapes.push_back(art::Polygon({{-1.1f, 0.2f}, {1.1f, 0.2f}, {0.8f, -0.55f}, {-0.8f, -0.55f}}, kInk));
    // Painted after the gun barrels, the hull hides their upper ends, so they seem to come out
    // from under it.
    shapes.push_back(art::Polygon({{-1.0f, 0.15f}, {1.0f, 0.15f}, {0.74f, -0.48f}, {-0.74f, -0.48f}}, hull));
    shapes.push_back(art::Polygon({{-0.6f, 0.1f}, {0.6f, 0.1f}, {0.4f, -0.2f}, {-0.4f, -0.2f}}, plate));
    shapes.push_back(art::Circle({0.0f, -0.12f}, 0.22f, kInk));
    shapes.push_back(art::Circle({0.0f, -0.12f}, 0.15f, eye));
    shapes.push_back(art::Circle({-0.04f, -0.08f}, 0.04f, kWhite));
    return InBox("droneBoss", kBossSize, std::move(shapes));
}

}  // namespace

// These are built at start-up in the order written, after the colours above that they use. Code in
// another source file must not read them from its own static initialiser, since the order between
// files isn't fixed.
const Art kSky = DrawSky();
const Art kTerraces = DrawTerraces();
// Both states come from one function and differ only in glow and colour, so swapping them leaves
// the lamps in place.
const Art kTerraceLights = DrawTerraceLights(false);
const Art kTerraceLightsLit = DrawTerraceLights(true);
const Art kDrone = DrawDrone("drone", Color::Hex(0xF5F7FA), Color::Hex(0x2EC4B6), false, kDroneSize);
// Drawn at the same size and proportions as kDrone, so the swap to the flash doesn't shift the
// body.
const Art kDroneElectrified = DrawDrone("droneElectrified", Color::Hex(0xE0FBFF), Color::Hex(0x7DF9FF), true, kDroneSize);
const Art kHitSparks = DrawHitSparks();
const Art kBaloon = DrawBaloon();
// Uses the same red as the skin in DrawBaloon; change the two together.
const Art kBurstBit{"droneBurstBit", {art::Polygon({{-0.5f, -0.2f}, {0.5f, -0.5f}, {0.2f, 0.5f}}, Color::Hex(0xFF4D6D))}};
const Art kBoss = DrawBoss();
// Beam and warning bar are unit squares with a brighter stripe along x, so whoever shows them must
// stretch them along x for length and y for thickness.
const Art kGunBeam{"droneGunBeam", {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, Color::Hex(0xFF7B00, 0.55f)),
                                    art::Rect({0.0f, 0.0f}, {1.0f, 0.35f}, Color::Hex(0xFFE29A, 0.9f))}};
const Art kBomb{"droneBomb", {art::Circle({0.0f, 0.0f}, 0.5f, kInk), art::Circle({0.0f, 0.0f}, 0.42f, Color::Hex(0x3D3D4E)),
                              art::Circle({0.0f, 0.28f}, 0.12f, Color::Hex(0xFF2E2E)),
                              art::Circle({-0.15f, 0.1f}, 0.08f, kWhite.WithAlpha(0.5f))}};
// The star's tips reach 0.48, just inside the 0.5 disc.
const Art kExplosion{"droneExplosion", {art::Circle({0.0f, 0.0f}, 0.5f, Color::Hex(0xFF5E3A, 0.6f)),
                                        art::Polygon(StarRing({0.0f, 0.0f}, 0.48f, 0.22f, 9), Color::Hex(0xFFB703)),
                                        art::Circle({0.0f, 0.0f}, 0.15f, Color::Hex(0xFFF3B0))}};
const Art kWarningBar{"droneWarningBar", {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, Color::Hex(0xFF1F3D, 0.35f)),
                                          art::Rect({0.0f, 0.0f}, {1.0f, 0.15f}, Color::Hex(0xFF1F3D, 0.8f))}};
const Art kBlueHit{"droneBlueHit", {art::Circle({0.0f, 0.0f}, 0.5f, Color::Hex(0x4CC9F0, 0.4f)),
                                    art::Circle({0.0f, 0.0f}, 0.3f, Color::Hex(0x4361EE)),
                                    art::Circle({-0.08f, 0.08f}, 0.1f, kWhite)}};

}  // namespace ruvo::drone_art
