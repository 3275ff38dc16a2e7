// ScubaArt: the pictures of the Scuba game — the reef in four scrolling layers (far water with
// light rays, a middle reef, a near reef with coral and weed, the sea floor), Ruvo the diver in
// his mask with an air tank, the fish and shells to collect, the jellyfish that sting (one of
// them electric) and the repetition bubble with the happy fish it frees. Each picture is a
// function returning its art, drawn once on first use, next to the world size it is drawn at
// (SpriteRenderer::size).
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "presentation/look/ArtKit.h"

namespace ruvo::scuba_art {

using art_kit::SizedArt;

/// Sprite sorting orders, back to front.
inline constexpr int kFarWaterOrder = 0;
inline constexpr int kMiddleReefOrder = 3;
inline constexpr int kNearReefOrder = 6;
inline constexpr int kSeaFloorOrder = 9;
inline constexpr int kBubbleOrder = 15;
inline constexpr int kItemOrder = 20;
inline constexpr int kPlayerOrder = 30;
inline constexpr int kEffectOrder = 40;

/// The sea's layers, each one tile of two that meet the other at either end, in any order, so a
/// scroller can chain them. All tiles are kSeaTileSize, drawn about the middle of the view:
/// the far water fills it, the reefs and the floor rise from its bottom edge.
inline constexpr Vec2 kSeaTileSize{24.0f, 16.0f};
/// The top of the sea floor's sand, below the tile's middle.
inline constexpr float kSeaFloorTop = -6.6f;
/// Deep blue, lighter towards the surface, with slanting rays of light from above.
const Art& FarWaterA();
const Art& FarWaterB();
/// Dim blue-green rock far off.
const Art& MiddleReefA();
const Art& MiddleReefB();
/// Coral fans, brain coral and swaying weed in front.
const Art& NearReefA();
const Art& NearReefB();
/// Sand with ripples and pebbles.
const Art& SeaFloorA();
const Art& SeaFloorB();

/// The colour to clear the screen with behind the far water.
inline constexpr Color kDeepWater = Color::Hex(0x0B3A66);

/// Ruvo the diver: the kangaroo in a diving mask, an air tank on his back, flippers on his feet.
/// The looks share one box, so an animator can swap them in place.
inline constexpr Vec2 kDiverSize{1.6f, 2.2f};
/// Calm, swimming.
const Art& Diver();
/// Stung: eyes squeezed, reddened, ears down.
const Art& DiverHit();
/// Electrocuted: his body lit pale yellow inside a blue glow, sparks all round.
const Art& DiverElectrocuted();

/// Items to collect, drawn at their template's size and scaled by the difficulty; every one
/// faces left, where it swims.
inline constexpr Vec2 kItemSize{1.6f, 1.6f};
const Art& ClownFish();
const Art& BlueTang();
const Art& PufferFish();
const Art& Scallop();
const Art& Conch();

/// Jellyfish that sting: a bell over trailing tentacles.
inline constexpr Vec2 kJellyfishSize{1.4f, 2.0f};
const Art& PinkJellyfish();
const Art& PurpleJellyfish();
/// The electric one: a yellow bell in a blue glow, zigzag sparks crackling round it.
const Art& ElectricJellyfish();
/// The electric jellyfish's second crackle, its sparks elsewhere, to flicker between.
const Art& ElectricJellyfishCrackle();

/// The repetition bubble, pressed by degree: kBubblePresses looks from whole (0) to flattened
/// under Ruvo's push (kBubblePresses - 1); BubblePress(t) picks the look for a degree t in 0..1.
inline constexpr Vec2 kBubbleSize{2.2f, 2.2f};
inline constexpr int kBubblePresses = 5;
const Art& BubblePress(float degree);
/// The fish inside the bubble, drawn at kFreeFishSize, and the happy look it swims off with.
inline constexpr Vec2 kFreeFishSize{1.1f, 1.1f};
const Art& CaughtFish();
const Art& HappyFish();

/// The training band's pieces, sized as Desert's so the band lays them out alike: a pearl on
/// its centre line every unit, rocks on the sea floor, plants standing on it (drawn down to
/// their picture's bottom edge) and small jellyfish drifting round it (the stinging ones'
/// looks, smaller).
inline constexpr Vec2 kBandPearlSize{0.6f, 0.6f};
const Art& BandPearl();
inline constexpr Vec2 kBandRockSize{1.3f, 0.8f};
const Art& BandRockRound();
const Art& BandRockFlat();
inline constexpr Vec2 kBandPlantSize{1.3f, 2.8f};
const Art& BandKelp();
const Art& BandCoral();
inline constexpr Vec2 kBandJellySize{1.0f, 1.3f};
const Art& BandJellyPink();
const Art& BandJellyPurple();

/// Particles: an air bubble (rising) and a spark (stings); nearly white, tinted by the particles.
inline constexpr Vec2 kParticleSize{0.3f, 0.3f};
const Art& AirBubble();
const Art& Spark();

}  // namespace ruvo::scuba_art
