// SurfArt: the pictures of the Surf game — Ruvo on a surfboard at the bottom of a sea, the items
// to catch and the enemies to avoid coming down from above, the water surface and the scrolling
// sea behind. Each art comes with the world size it is drawn at (SpriteRenderer::size): its
// shapes fill the unit box, so that size is the size the player sees.
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "presentation/look/ArtKit.h"
#include "presentation/look/RuvoArt.h"

namespace ruvo::surf_art {

/// A picture and the world size, in units, it is drawn at (the art kit's).
using art_kit::SizedArt;

/// Sprite sorting orders, back to front; items and enemies share one layer.
inline constexpr int kBackgroundOrder = 0;
inline constexpr int kWaterOrder = 10;
inline constexpr int kItemOrder = 20;
inline constexpr int kBoardOrder = 30;
inline constexpr int kPlayerOrder = 31;
inline constexpr int kEffectOrder = 40;

/// Ruvo the kangaroo, arms out for balance (the shared picture, RuvoArt.h): a body placed
/// kRuvoBodySize.y / 2 above the board's centre stands on its deck.
using ruvo_art::kRuvoBody;
using ruvo_art::kRuvoBodySize;

/// Surfboards, nose to the right (flipX turns them).
extern const Art kBoardSunset;  // yellow with a red stripe
extern const Art kBoardLagoon;  // white with teal stripes
extern const Art kBoardCoral;   // coral pink with a white flower
inline constexpr Vec2 kBoardSize{2.6f, 0.5f};
inline const std::array<SizedArt, 3> kBoards{{
    {&kBoardSunset, kBoardSize},
    {&kBoardLagoon, kBoardSize},
    {&kBoardCoral, kBoardSize},
}};

/// Items to catch: bright, each of its own shape and colour.
extern const Art kStarfish;
inline constexpr Vec2 kStarfishSize{0.9f, 0.9f};
extern const Art kShell;
inline constexpr Vec2 kShellSize{0.9f, 0.9f};
extern const Art kFish;
inline constexpr Vec2 kFishSize{1.0f, 0.7f};
extern const Art kPearl;
inline constexpr Vec2 kPearlSize{0.8f, 0.8f};
inline const std::array<SizedArt, 4> kItems{{
    {&kStarfish, kStarfishSize},
    {&kShell, kShellSize},
    {&kFish, kFishSize},
    {&kPearl, kPearlSize},
}};

/// Enemies to avoid: dark and red.
extern const Art kJellyfish;
inline constexpr Vec2 kJellyfishSize{1.0f, 1.3f};
extern const Art kSharkFin;
inline constexpr Vec2 kSharkFinSize{1.3f, 1.1f};
extern const Art kUrchin;
inline constexpr Vec2 kUrchinSize{1.2f, 1.2f};
inline const std::array<SizedArt, 3> kEnemies{{
    {&kJellyfish, kJellyfishSize},
    {&kSharkFin, kSharkFinSize},
    {&kUrchin, kUrchinSize},
}};

/// The wavy water surface across the bottom of the arena, translucent, foam on its crests: the
/// front crests stand about 1.0 above its middle, the fainter back ones 1.1. Its two ends
/// match, should it be repeated sideways.
extern const Art kWaterBand;
inline constexpr Vec2 kWaterBandSize{22.0f, 2.5f};

/// Tiles of the scrolling sea: each one's top edge matches every tile's bottom edge, so they
/// follow each other in any order.
extern const Art kSeaTileA;
extern const Art kSeaTileB;
extern const Art kSeaTileC;
inline constexpr Vec2 kSeaTileSize{22.0f, 12.0f};
inline const std::array<SizedArt, 3> kSeaTiles{{
    {&kSeaTileA, kSeaTileSize},
    {&kSeaTileB, kSeaTileSize},
    {&kSeaTileC, kSeaTileSize},
}};

/// Particles: the sparkle of a catch and the splash of a hit (ParticleSystem::particleArt). Both
/// are square, as particles are drawn, and nearly white, so the particles' colour tints them.
extern const Art kSparkle;
inline constexpr Vec2 kSparkleSize{0.3f, 0.3f};
extern const Art kSplash;
inline constexpr Vec2 kSplashSize{0.35f, 0.35f};

}  // namespace ruvo::surf_art
