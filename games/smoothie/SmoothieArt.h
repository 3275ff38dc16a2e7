// SmoothieArt: the pictures of the Smoothie game — a beach at the sea under a day or a night
// sky, Ruvo catching fruit for a smoothie, the fruit, the ships and surfers crossing the sea, the
// dolphins of a cheer and the shooting stars of a night's. Each art comes with the world size it
// is drawn at (SpriteRenderer::size): its shapes fill the unit box.
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "presentation/look/ArtKit.h"
#include "presentation/look/RuvoArt.h"

namespace ruvo::smoothie_art {

using art_kit::SizedArt;

/// Sprite sorting orders, back to front.
inline constexpr int kSkyOrder = 0;
inline constexpr int kSeaOrder = 5;
inline constexpr int kShipOrder = 6;
inline constexpr int kSurferOrder = 7;
inline constexpr int kDolphinOrder = 8;
inline constexpr int kBeachOrder = 9;
inline constexpr int kPlayerOrder = 20;
inline constexpr int kFruitOrder = 21;
inline constexpr int kEffectOrder = 30;

/// Ruvo with both arms up, reaching for the fruit (the shared picture).
using ruvo_art::kRuvoCheer;
using ruvo_art::kRuvoBodySize;

/// The sky above the sea: blue with a sun and clouds by day, dark blue with a moon and stars at
/// night. It fills the whole view.
extern const Art kDaySky;
extern const Art kNightSky;
inline constexpr Vec2 kSkySize{24.0f, 11.0f};

/// The sea from the horizon down to the beach, and the beach in front with a palm and a
/// smoothie bar.
extern const Art kSea;
inline constexpr Vec2 kSeaSize{24.0f, 3.2f};
extern const Art kBeach;
inline constexpr Vec2 kBeachSize{24.0f, 2.6f};

/// Fruit a child knows, each about 2.5 across (the spawner scales them down).
extern const Art kApple;
inline constexpr Vec2 kAppleSize{2.5f, 2.5f};
extern const Art kOrange;
inline constexpr Vec2 kOrangeSize{2.5f, 2.5f};
extern const Art kBanana;
inline constexpr Vec2 kBananaSize{3.0f, 1.4f};
extern const Art kStrawberry;
inline constexpr Vec2 kStrawberrySize{2.4f, 3.0f};
extern const Art kWatermelon;
inline constexpr Vec2 kWatermelonSize{2.5f, 1.6f};
extern const Art kGrapes;
inline constexpr Vec2 kGrapesSize{2.2f, 2.5f};
inline const std::array<SizedArt, 6> kFruit{{
    {&kApple, kAppleSize},
    {&kOrange, kOrangeSize},
    {&kBanana, kBananaSize},
    {&kStrawberry, kStrawberrySize},
    {&kWatermelon, kWatermelonSize},
    {&kGrapes, kGrapesSize},
}};

/// Crossing the sea, bow to the right (a mirrored x scale turns them).
extern const Art kSailboat;
extern const Art kSteamer;
inline constexpr Vec2 kShipSize{1.6f, 1.3f};
extern const Art kSurfer;
inline constexpr Vec2 kSurferSize{0.9f, 1.0f};
/// A dolphin in mid-jump.
extern const Art kDolphin;
inline constexpr Vec2 kDolphinSize{1.3f, 0.9f};

/// Particles: the sparkle of a catch and a shooting star; nearly white, tinted by the particle.
extern const Art kSparkle;
extern const Art kShootingStar;
inline constexpr Vec2 kParticleSize{0.3f, 0.3f};

}  // namespace ruvo::smoothie_art
