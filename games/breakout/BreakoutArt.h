// BreakoutArt: the pictures of the Breakout game — the bricks of the wall and the tint of their
// chips, the ball, Ruvo's boards, the frame of walls, the evening sky behind and the water below,
// the speech bubbles and the effects of a smash. Each art comes with the world size it is drawn
// at (SpriteRenderer::size): its shapes fill the unit box, so that size is the size the player sees.
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "platform/render/Color.h"
#include "presentation/look/ArtKit.h"
#include "presentation/look/RuvoArt.h"

namespace ruvo::breakout_art {

/// A picture and the world size, in units, it is drawn at (the art kit's).
using art_kit::SizedArt;

/// Sprite sorting orders, back to front. The ball goes over Ruvo, at whose feet it rests before
/// each kick-off and past whom it falls onto the board; the water lies over the ball, which sinks
/// into it when lost; the bubbles stay readable over everything.
inline constexpr int kBackgroundOrder = 0;
inline constexpr int kWallOrder = 5;
inline constexpr int kBrickOrder = 20;
inline constexpr int kBoardOrder = 30;
inline constexpr int kPlayerOrder = 31;
inline constexpr int kBallOrder = 32;
inline constexpr int kWaterOrder = 35;
inline constexpr int kEffectOrder = 40;
inline constexpr int kBubbleOrder = 45;

/// Bricks: every one the same size, so a wall of mixed templates lines up; each paints a thin
/// dark seam inside its box, so bricks laid edge to edge still read one by one.
inline constexpr Vec2 kBrickSize{1.8f, 0.6f};
extern const Art kBrickRed;     // plain, bevelled
extern const Art kBrickOrange;  // two bands across
extern const Art kBrickYellow;  // a row of studs
extern const Art kBrickGreen;   // a diamond in the middle
extern const Art kBrickBlue;    // slanting stripes
extern const Art kBrickPurple;  // a star in the middle

/// A brick's picture and the colour its chips fly in when it is smashed (BreakoutBrick::breakColor).
struct BrickArt {
    SizedArt picture;
    Color breakColor;
};
inline const std::array<BrickArt, 6> kBricks{{
    {{&kBrickRed, kBrickSize}, Color::Hex(0xFF5A4E)},
    {{&kBrickOrange, kBrickSize}, Color::Hex(0xFF8A2A)},
    {{&kBrickYellow, kBrickSize}, Color::Hex(0xFFE04A)},
    {{&kBrickGreen, kBrickSize}, Color::Hex(0x6BE07A)},
    {{&kBrickBlue, kBrickSize}, Color::Hex(0x5AB8FF)},
    {{&kBrickPurple, kBrickSize}, Color::Hex(0xC58BFF)},
}};

/// The ball: bright, round, lit from the upper left.
extern const Art kBall;
inline constexpr Vec2 kBallSize{0.45f, 0.45f};

/// Boards Ruvo rides along the bottom, rounded at both ends; the outline is symmetric, so flipX
/// moves neither the ball resting on the middle nor Ruvo.
extern const Art kBoardEucalyptus;  // gum green with a pale stripe and gum nuts
extern const Art kBoardOchre;       // red ochre with a row of cream dots
extern const Art kBoardNight;       // deep blue with small stars
inline constexpr Vec2 kBoardSize{3.0f, 0.45f};
inline const std::array<SizedArt, 3> kBoards{{
    {&kBoardEucalyptus, kBoardSize},
    {&kBoardOchre, kBoardSize},
    {&kBoardNight, kBoardSize},
}};

/// Ruvo as Breakout draws him, standing on the board: any of the shared poses at this size; the
/// feet touch the bottom of the box, so he stands kRuvoSize.y / 2 above the board's top edge.
inline constexpr Vec2 kRuvoSize{1.8f * ruvo_art::kRuvoBodySize.x / ruvo_art::kRuvoBodySize.y, 1.8f};
inline const SizedArt kRuvo{&ruvo_art::kRuvoBody, kRuvoSize};
inline const SizedArt kRuvoCheer{&ruvo_art::kRuvoCheer, kRuvoSize};
inline const SizedArt kRuvoSad{&ruvo_art::kRuvoSad, kRuvoSize};

/// The frame: the two side walls, as tall as the arena, and the top wall across its full width,
/// drawn over the side walls' top ends. Each is a wooden beam, its inner face lit.
extern const Art kSideWall;
inline constexpr Vec2 kSideWallSize{0.5f, 11.0f};
extern const Art kTopWall;
inline constexpr Vec2 kTopWallSize{20.0f, 0.5f};

/// The evening outback sky behind the arena, filling the widest view (2:1, the arena's height):
/// calm dusky colours that leave the bricks the brightest things on screen.
extern const Art kBackground;
inline constexpr Vec2 kBackgroundSize{22.0f, 11.0f};

/// The water along the bottom, translucent: placed with its bottom edge on the arena's bottom
/// edge, its crests reach about 0.9 up, just under the board. Its two ends match, should it be
/// repeated sideways.
extern const Art kWaterBand;
inline constexpr Vec2 kWaterBandSize{22.0f, 1.0f};

/// Speech bubbles over Ruvo's head, the tail at the bottom left pointing down to him: a grinning
/// face with stars for a good run, a sad face with a tear for balls lost in a row.
extern const Art kCheerBubble;
extern const Art kFailBubble;
inline constexpr Vec2 kBubbleSize{1.3f, 1.1f};

/// Particles of a smash (ParticleSystem::particleArt): a brick chip and a sparkle. Both are
/// square, as particles are drawn, and nearly white, so the brick's breakColor tints them.
extern const Art kChip;
inline constexpr Vec2 kChipSize{0.22f, 0.22f};
extern const Art kSparkle;
inline constexpr Vec2 kSparkleSize{0.3f, 0.3f};

/// The shock wave's ring: thin, white and translucent, filling its square box; the scene scales
/// it up as the wave spreads (ShockWaveManager) and may tint it.
extern const Art kShockWaveRing;
inline constexpr Vec2 kShockWaveSize{3.0f, 3.0f};

}  // namespace ruvo::breakout_art
