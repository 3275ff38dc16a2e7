// RugbyArt: the pictures of the Rugby game — a rugby pitch seen from above, Ruvo running over
// it in his blue jersey, the balls coming down with their shadows and the ring that marks a
// catchable one, the opponents in red, and the sparks of the fireworks. Runners are drawn from
// above with their heads towards the bottom of the picture, the way they run. Each art comes
// with the world size it is drawn at (SpriteRenderer::size).
#pragma once

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "presentation/look/ArtKit.h"

namespace ruvo::rugby_art {

using art_kit::SizedArt;

/// Sprite sorting orders, back to front.
inline constexpr int kPitchOrder = 0;
inline constexpr int kShadowOrder = 10;
inline constexpr int kRunnerOrder = 20;
inline constexpr int kPlayerOrder = 21;
inline constexpr int kBallOrder = 30;
inline constexpr int kMarkerOrder = 31;
inline constexpr int kEffectOrder = 40;

/// The pitch: mown stripes, touch lines around the playing field of kFieldSize, the halfway,
/// 22 and dashed 10 lines, the in-goal areas and the posts, with a border of grass around.
extern const Art kPitch;
inline constexpr Vec2 kPitchSize{23.0f, 12.6f};
inline constexpr Vec2 kFieldSize{20.0f, 11.0f};

/// Ruvo from above: brown ears and tail, the blue jersey.
extern const Art kRuvoRunner;
inline constexpr Vec2 kRuvoRunnerSize{1.3f, 1.6f};
/// An opponent from above in a red jersey, and one in a darker red with a white band.
extern const Art kOpponentRed;
extern const Art kOpponentBand;
inline constexpr Vec2 kOpponentSize{1.2f, 1.4f};

/// The ball (its long axis sideways) and its shadow, drawn at scale 1: a ball template shrinks
/// them as it falls.
extern const Art kBall;
inline constexpr Vec2 kBallSize{8.0f, 5.2f};
extern const Art kBallShadow;
inline constexpr Vec2 kBallShadowSize{8.0f, 5.2f};
/// The ring around a catchable ball, white so that the ball's colour tints it.
extern const Art kMarker;
inline constexpr Vec2 kMarkerSize{11.0f, 11.0f};

/// Particles: a spark of the fireworks and a puff of grass and dust (nearly white, tinted).
extern const Art kSpark;
inline constexpr Vec2 kSparkSize{0.3f, 0.3f};
extern const Art kPuff;
inline constexpr Vec2 kPuffSize{0.35f, 0.35f};

}  // namespace ruvo::rugby_art
