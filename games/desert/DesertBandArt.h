// DesertBandArt: the pictures of Desert's training band — the gems along the band, the rocks and
// cacti on the sand and the jellyfish that float in the desert air around it.
#pragma once

#include <array>

#include "presentation/look/ArtKit.h"

namespace ruvo::desert_art {

/// A small gem on the band's centre line, one every unit.
extern const Art kBandGem;
inline constexpr Vec2 kBandGemSize{0.6f, 0.6f};

/// Rocks lying on the sand.
extern const Art kRockRound;
extern const Art kRockFlat;
inline constexpr Vec2 kRockSize{1.3f, 0.8f};
/// Cacti standing on the sand, their trunk down to the picture's bottom (a row at y −3 puts
/// their foot on the sand at −4.4).
extern const Art kCactusTall;
extern const Art kCactusSmall;
inline constexpr Vec2 kCactusSize{1.3f, 2.8f};
/// Jellyfish floating in the air.
extern const Art kJellyPink;
extern const Art kJellyBlue;
inline constexpr Vec2 kJellySize{1.0f, 1.3f};

inline const std::array<art_kit::SizedArt, 2> kRocks{{{&kRockRound, kRockSize}, {&kRockFlat, kRockSize}}};
inline const std::array<art_kit::SizedArt, 2> kPlants{{{&kCactusTall, kCactusSize}, {&kCactusSmall, kCactusSize}}};
inline const std::array<art_kit::SizedArt, 2> kJellyfish{{{&kJellyPink, kJellySize}, {&kJellyBlue, kJellySize}}};

}  // namespace ruvo::desert_art
