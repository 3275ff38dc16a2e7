// DroneArt: the pictures of the Drone game — the sky, the terrace stack and its lights, the
// drone (and its electrified flash and hit sparks), the balloon and its burst, and the boss with
// its guns' beams, bombs, explosions, warning bars and the blue hit a balloon sends. Each art
// comes with the world size it is drawn at: its shapes fill the unit box.
#pragma once

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "presentation/look/ArtKit.h"

namespace ruvo::drone_art {

using art_kit::SizedArt;

/// Sprite sorting orders, back to front.
inline constexpr int kSkyOrder = 0;
inline constexpr int kTerraceOrder = 5;
inline constexpr int kTerraceLightsOrder = 6;
inline constexpr int kWarningOrder = 15;
inline constexpr int kBaloonOrder = 20;
inline constexpr int kBombOrder = 25;
inline constexpr int kBeamOrder = 28;
inline constexpr int kBossOrder = 30;
inline constexpr int kDroneOrder = 31;
inline constexpr int kEffectOrder = 40;

extern const Art kSky;
inline constexpr Vec2 kSkySize{26.0f, 14.0f};
/// One terrace level: hills stepped in fields, wider than the view.
extern const Art kTerraces;
inline constexpr Vec2 kTerracesSize{28.0f, 6.0f};
/// The lamps along the terrace edges, dim and lit.
extern const Art kTerraceLights;
extern const Art kTerraceLightsLit;

extern const Art kDrone;
extern const Art kDroneElectrified;
inline constexpr Vec2 kDroneSize{1.8f, 1.0f};
extern const Art kHitSparks;
inline constexpr Vec2 kHitSparksSize{2.0f, 2.0f};

extern const Art kBaloon;
inline constexpr Vec2 kBaloonSize{1.3f, 1.9f};
extern const Art kBurstBit;

extern const Art kBoss;
inline constexpr Vec2 kBossSize{3.0f, 1.8f};
extern const Art kGunBeam;
extern const Art kBomb;
inline constexpr Vec2 kBombSize{0.7f, 0.7f};
extern const Art kExplosion;
inline constexpr Vec2 kExplosionSize{1.0f, 1.0f};
extern const Art kWarningBar;
extern const Art kBlueHit;
inline constexpr Vec2 kBlueHitSize{0.6f, 0.6f};

}  // namespace ruvo::drone_art
