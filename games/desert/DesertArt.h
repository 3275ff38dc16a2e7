// DesertArt: the pictures of the Desert game — the scrolling sand with its dunes, the clouds,
// Ruvo's delta plane and shadow, the fruit and stars to collect and the animals running on the
// sand. Each art comes with the world size it is drawn at (SpriteRenderer::size).
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "presentation/look/ArtKit.h"
#include "presentation/look/RuvoArt.h"

namespace ruvo::desert_art {

using art_kit::SizedArt;

/// Sprite sorting orders, back to front.
inline constexpr int kSkyOrder = 0;
inline constexpr int kCloudOrder = 5;
inline constexpr int kSandOrder = 10;
inline constexpr int kShadowOrder = 15;
inline constexpr int kItemOrder = 20;
inline constexpr int kPlayerOrder = 30;
inline constexpr int kGliderOrder = 31;
inline constexpr int kEffectOrder = 40;

using ruvo_art::kRuvoBody;
using ruvo_art::kRuvoBodySize;

/// The desert, one tile of two: dunes on the horizon over the sand, whose flat top is the ground
/// kSandTop below the tile's middle. Each tile's ends match every tile's, in any order.
extern const Art kSandTileA;
extern const Art kSandTileB;
inline constexpr Vec2 kSandTileSize{22.0f, 11.0f};
inline constexpr float kSandTop = -4.4f;
inline const std::array<SizedArt, 2> kSandTiles{{{&kSandTileA, kSandTileSize}, {&kSandTileB, kSandTileSize}}};

/// The sun, fixed in the sky.
extern const Art kSun;
inline constexpr Vec2 kSunSize{2.2f, 2.2f};

/// Clouds: white puffs.
extern const Art kCloudSmall;
extern const Art kCloudLarge;
inline constexpr Vec2 kCloudSize{3.0f, 1.4f};

/// The delta plane's wing over Ruvo, with wind streaks behind it.
extern const Art kGlider;
inline constexpr Vec2 kGliderSize{3.4f, 1.6f};

/// A streak of the delta plane's wind, left behind as he glides.
extern const Art kWindStreak;
inline constexpr Vec2 kWindStreakSize{1.4f, 0.6f};

/// The shadow on the sand.
extern const Art kShadow;
inline constexpr Vec2 kShadowSize{1.4f, 0.35f};

/// Items to collect (drawn at their template's size, scaled by the difficulty).
extern const Art kApple;
extern const Art kStar;
extern const Art kMelon;
inline constexpr Vec2 kItemSize{2.4f, 2.4f};
inline const std::array<SizedArt, 3> kItems{{{&kApple, kItemSize}, {&kStar, kItemSize}, {&kMelon, kItemSize}}};

/// Animals that run on the sand, facing left, each in two strides shown in turn.
extern const Art kScorpion;
extern const Art kScorpionStride;
inline constexpr Vec2 kScorpionSize{1.6f, 1.1f};
extern const Art kCactusBall;
extern const Art kCactusBallStride;
inline constexpr Vec2 kCactusBallSize{1.2f, 1.2f};
extern const Art kLizard;
extern const Art kLizardStride;
inline constexpr Vec2 kLizardSize{1.8f, 0.8f};
struct RunnerArt {
    SizedArt look;
    const Art* stride;
};
inline const std::array<RunnerArt, 3> kEnemies{{{{&kScorpion, kScorpionSize}, &kScorpionStride},
                                                {{&kCactusBall, kCactusBallSize}, &kCactusBallStride},
                                                {{&kLizard, kLizardSize}, &kLizardStride}}};

/// The repetition bubble: its film (glints at its top left), the warm halo of its glow, and the
/// star inside it, which flies off when it bursts.
extern const Art kBubbleFilm;
inline constexpr Vec2 kBubbleSize{2.0f, 2.0f};
extern const Art kBubbleHalo;
inline constexpr Vec2 kBubbleHaloSize{2.8f, 2.8f};
inline constexpr Vec2 kBubbleStarSize{1.1f, 1.1f};

/// Particles: a sand puff (hit) and a sparkle (cheer); nearly white, tinted by the particles.
extern const Art kPuff;
extern const Art kSparkle;
inline constexpr Vec2 kParticleSize{0.3f, 0.3f};

}  // namespace ruvo::desert_art
