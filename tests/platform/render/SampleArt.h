// A sample of art as the game scenes will write it: Ruvo the kangaroo on a surfboard over the
// sea. The render tests tessellate it; the backend tests paint it and save a snapshot.
#pragma once

#include "platform/render/Art.h"
#include "platform/render/DrawListBuilder.h"

namespace ruvo::testing {

inline const Color kFur = Color::Hex(0xB5651D);
inline const Color kPaleFur = Color::Hex(0xE8B77D);
inline const Color kDark = Color::Hex(0x2B1B12);
inline const Color kBoard = Color::Hex(0xF2C14E);
inline const Color kStripe = Color::Hex(0xD1495B);
inline const Color kSky = Color::Hex(0x8ECAE6);
inline const Color kSea = Color::Hex(0x1D70A2);
inline const Color kFoam = Color::Hex(0xE0F4FF);

/// Facing right, leaning into the ride, arms out for balance.
inline Art Kangaroo() {
    using namespace art;
    return {"kangaroo",
            {
                Polyline({{-0.12f, -0.22f}, {-0.28f, -0.32f}, {-0.40f, -0.36f}, {-0.49f, -0.35f}}, 0.09f, kFur),
                Ellipse({-0.02f, -0.25f}, {0.30f, 0.30f}, kFur),                    // thigh
                Ellipse({0.06f, -0.44f}, {0.36f, 0.08f}, kFur),                     // foot
                Ellipse({0.02f, -0.02f}, {0.34f, 0.56f}, kFur).Rotated(-22.0f),     // body
                Ellipse({0.08f, -0.05f}, {0.16f, 0.36f}, kPaleFur).Rotated(-22.0f), // belly
                Polyline({{0.08f, 0.06f}, {0.24f, 0.00f}, {0.34f, 0.05f}}, 0.055f, kFur),  // arm
                Ellipse({0.10f, 0.43f}, {0.08f, 0.22f}, kFur).Rotated(18.0f),       // ears
                Ellipse({0.16f, 0.44f}, {0.08f, 0.22f}, kFur).Rotated(-8.0f),
                Ellipse({0.16f, 0.44f}, {0.035f, 0.14f}, kPaleFur).Rotated(-8.0f),
                Ellipse({0.18f, 0.28f}, {0.22f, 0.17f}, kFur).Rotated(-12.0f),      // head
                Ellipse({0.28f, 0.24f}, {0.15f, 0.10f}, kFur).Rotated(-12.0f),      // snout
                Circle({0.205f, 0.305f}, 0.022f, kDark),                            // eye
                Circle({0.35f, 0.24f}, 0.02f, kDark),                               // nose
            }};
}

/// A board with a stripe along it and a fin under its tail.
inline Art Surfboard() {
    using namespace art;
    return {"surfboard",
            {
                Polygon({{-0.36f, -0.08f}, {-0.24f, -0.08f}, {-0.33f, -0.42f}}, kDark),  // fin
                RoundedRect({0.0f, 0.0f}, {1.0f, 0.24f}, 0.12f, kBoard),
                Rect({0.02f, 0.0f}, {0.84f, 0.05f}, kStripe),
            }};
}

/// A wave front with a concave crest, in its own box.
inline Art Wave() {
    using namespace art;
    return {"wave",
            {
                Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.1f}, {0.3f, 0.35f}, {0.05f, 0.45f},
                         {-0.1f, 0.3f}, {0.05f, 0.2f}, {-0.15f, 0.05f}, {-0.5f, 0.0f}},
                        kSea),
                Polyline({{-0.5f, 0.0f}, {-0.15f, 0.05f}, {0.05f, 0.2f}, {-0.1f, 0.3f}, {0.05f, 0.45f},
                          {0.3f, 0.35f}, {0.5f, 0.1f}},
                         0.04f, kFoam),
            }};
}

/// The whole sample frame: sky, sea, a wave, the rider, a score line.
inline void DrawSurfScene(DrawListBuilder& builder, int width, int height) {
    builder.Begin(width, height, kSky);
    builder.SetCamera({{0.0f, 1.0f}, 6.0f, {}});
    builder.AddArt(Wave(), {{2.6f, -0.6f}, 0.0f, {4.0f, 3.0f}});
    builder.AddArt({"sea", {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kSea)}}, {{0.0f, -1.4f}, 0.0f, {40.0f, 2.0f}});
    const Vec2 foam[] = {{-8.0f, -0.4f}, {-4.0f, -0.3f}, {0.0f, -0.45f}, {4.0f, -0.3f}, {8.0f, -0.4f}};
    builder.AddLineStrip(foam, 0.08f, kFoam);
    builder.AddArt(Surfboard(), {{0.0f, -0.2f}, 6.0f, {2.8f, 0.7f}});
    builder.AddArt(Kangaroo(), {{0.0f, 0.95f}, 6.0f, {2.2f, 2.2f}});
    builder.AddScreenText("0042", {static_cast<float>(width) - 16.0f, 24.0f}, 28.0f, Color::White(), TextAlign::Right,
                          true);
}

}  // namespace ruvo::testing
