// RuvoArt: Ruvo the kangaroo, the player of most games, in the poses the games show him in. All
// poses share one box and stand with their feet on its bottom edge, so a scene can swap one for
// another on the same object (an animator state, a reaction) without Ruvo jumping or changing size.
#pragma once

#include "platform/Math.h"
#include "platform/render/Art.h"

namespace ruvo::ruvo_art {

/// The world size every pose is drawn for; a game may draw them at any size of this aspect.
inline constexpr Vec2 kRuvoBodySize{1.6f, 2.2f};

/// Facing the viewer, arms out for balance, the tail out to the right; the feet touch the bottom
/// edge of the box, so a body placed kRuvoBodySize.y / 2 above a board's centre stands on its deck.
extern const Art kRuvoBody;

/// The same stance, both arms thrown up, a wide open smile: a win, a catch.
extern const Art kRuvoCheer;

/// The same stance, arms hanging, ears drooping, a frown: a loss, a miss.
extern const Art kRuvoSad;

}  // namespace ruvo::ruvo_art
