// MemoryArt: the pictures of the Memory game — the cards (their back, lit when the cursor is
// over it, the face they show when turned and the icons on it), the cursor with its gauge, the
// shine of a found pair and the felt table the grid lies on. Each art comes with the world size
// it is drawn at (SpriteRenderer::size): its shapes fill the unit box, so that size is the size
// the player sees.
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "platform/render/Color.h"
#include "presentation/look/ArtKit.h"

namespace ruvo::memory_art {

/// A picture and the world size, in units, it is drawn at (the art kit's).
using art_kit::SizedArt;

/// Sprite sorting orders, back to front: a card's face background, its icon, then its back on
/// top, so hiding the back turns the card face up; the gauge lies under the cursor's ring.
inline constexpr int kBackgroundOrder = 0;
inline constexpr int kCardFaceOrder = 10;
inline constexpr int kCardIconOrder = 11;
inline constexpr int kCardBackOrder = 12;
inline constexpr int kEffectOrder = 20;
inline constexpr int kGaugeOrder = 30;
inline constexpr int kCursorOrder = 31;

/// The size of every card picture at scale 1, and so of the card's trigger box.
inline constexpr Vec2 kCardSize{1.6f, 2.2f};

/// The back of a face-down card: a deep blue card with a pattern, and the same with a glowing
/// golden rim and a lighter field for the card under the cursor.
extern const Art kCardBack;
extern const Art kCardBackHovered;

/// The face of a turned card: a rounded card, nearly white with a slightly darker rim, drawn
/// plain so the renderer's colour (the face's `bgColor`) tints it.
extern const Art kCardFace;

/// A face: its icon (drawn in its own colours, on the face background, at kFaceIconSize) and
/// the soft colour the face background is tinted with.
struct Face {
    const Art* art = nullptr;
    Color bgColor;
};

/// The world size every icon is drawn at.
inline constexpr Vec2 kFaceIconSize{1.1f, 1.1f};

/// The icons, each a shape and a colour of its own.
extern const Art kSun;       // yellow, with rays
extern const Art kMoon;      // deep blue crescent
extern const Art kStar;      // violet five-pointed star
extern const Art kHeart;     // red
extern const Art kLeaf;      // green, with its veins
extern const Art kFish;      // orange goldfish
extern const Art kDrop;      // sky-blue water drop
extern const Art kFlower;    // pink, five petals
extern const Art kPaw;       // charcoal paw print
extern const Art kMushroom;  // brown cap with cream spots
extern const Art kKite;      // teal diamond kite with its tail
extern const Art kApple;     // lime-green apple with a leaf

/// Every icon with its suggested face colour; the colours are soft and told apart from each other.
extern const std::array<Face, 12> kFaces;

/// The cursor: a white ring with a dark rim, about 0.8 across, its middle open so the gauge
/// shows through.
extern const Art kCursor;
inline constexpr Vec2 kCursorSize{0.8f, 0.8f};

/// The gauge's inner circle: a disc filling the cursor ring's opening at scale 1 (grow it from a
/// smaller scale up to 1 while a card opens).
extern const Art kGaugeDisc;
inline constexpr Vec2 kGaugeSize{0.56f, 0.56f};

/// The shine of a found pair (ParticleSystem::particleArt): square, as particles are drawn, and
/// nearly white, so the particles' colour tints it.
extern const Art kShine;
inline constexpr Vec2 kShineSize{0.3f, 0.3f};

/// A green felt table, a little lighter in its middle, quiet under the cards; it covers the
/// widest view (2:1 at a height of 11).
extern const Art kBackground;
inline constexpr Vec2 kBackgroundSize{22.5f, 11.5f};

}  // namespace ruvo::memory_art
