// JungleArt: the pictures of the Jungle river run — the river between jungle banks under a
// sky, the fruits to catch, the crocodiles and snakes in the water and the wasp in the air to
// dodge, the palms, trees and ferns along the banks, the ripples on the water, and the sparkles
// of a catch. Each art comes with the world size it is drawn at by the perspective at depth 0.
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "presentation/look/ArtKit.h"
#include "presentation/look/RuvoArt.h"

namespace ruvo::jungle_art {

using art_kit::SizedArt;

/// Sorting orders of what does not travel; the travelling pieces sort by depth above these
/// (JunglePerspective), the effects over everything.
inline constexpr int kBackdropOrder = 0;
inline constexpr int kEffectOrder = 4000;

/// Ruvo from behind, as the eye following him sees him: ears up, arms out, tail down.
extern const Art kRuvoBack;
inline constexpr Vec2 kRuvoBackSize = ruvo_art::kRuvoBodySize;

/// Sky, distant jungle, the banks and the river narrowing to the horizon: the whole view.
extern const Art kBackdrop;
inline constexpr Vec2 kBackdropSize{24.0f, 11.0f};

/// A light ripple across the river, drawn across its width.
extern const Art kRipple;
inline constexpr Vec2 kRippleSize{9.0f, 0.3f};

extern const Art kMango;
extern const Art kBanana;
extern const Art kBerry;
extern const Art kGrapes;
inline constexpr Vec2 kFruitSize{1.0f, 1.0f};
inline const std::array<SizedArt, 4> kFruits{{
    {&kMango, kFruitSize},
    {&kBanana, kFruitSize},
    {&kBerry, kFruitSize},
    {&kGrapes, kFruitSize},
}};

/// Ground enemies, up from the water.
extern const Art kCrocodile;
inline constexpr Vec2 kCrocodileSize{1.7f, 1.0f};
extern const Art kSnake;
inline constexpr Vec2 kSnakeSize{1.3f, 1.3f};
inline const std::array<SizedArt, 2> kGroundEnemies{{
    {&kCrocodile, kCrocodileSize},
    {&kSnake, kSnakeSize},
}};
/// The flying enemy.
extern const Art kWasp;
inline constexpr Vec2 kWaspSize{1.4f, 1.0f};

/// Along the banks: trees stand on their foot, so each is drawn half its height above it.
extern const Art kPalm;
extern const Art kBroadTree;
inline constexpr Vec2 kTreeSize{4.0f, 7.0f};
inline const std::array<SizedArt, 2> kTrees{{
    {&kPalm, kTreeSize},
    {&kBroadTree, kTreeSize},
}};
extern const Art kFern;
extern const Art kFlowerBush;
inline constexpr Vec2 kPlantSize{1.8f, 1.3f};
inline const std::array<SizedArt, 2> kPlants{{
    {&kFern, kPlantSize},
    {&kFlowerBush, kPlantSize},
}};

/// Particles, nearly white so the particles' colour tints them.
extern const Art kSparkle;
inline constexpr Vec2 kSparkleSize{0.3f, 0.3f};

}  // namespace ruvo::jungle_art
