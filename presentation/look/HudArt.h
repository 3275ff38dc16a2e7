// HudArt: the pictures of the HUD and screens — buttons, icons and panels — as art data.
#pragma once

#include "platform/render/Art.h"

namespace ruvo::hud_art {

inline constexpr Color kPanel{0.07f, 0.12f, 0.22f, 0.78f};
/// Dialogs are opaque: the end screen can stand over the pause screen (a game frozen at its end).
inline constexpr Color kDialog{0.07f, 0.12f, 0.22f, 1.0f};
inline constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kGold{0.98f, 0.78f, 0.22f, 1.0f};

/// A box with round corners filling the unit box, for a rect `aspect` times as wide as tall:
/// the corners, `radius` of the height, stay round once the box is stretched to that rect.
Shape RoundedBox(float aspect, float radius, Color color, Vec2 offset = {0.0f, 0.0f});

/// Panels for the displays and screens, each for the shape of its rect.
inline const Art kTimerPanel{"timer panel", {RoundedBox(250.0f / 96.0f, 0.3f, kPanel)}};
inline const Art kScorePanel{"score panel", {RoundedBox(330.0f / 96.0f, 0.3f, kPanel)}};
inline const Art kSeriePanel{"series panel", {RoundedBox(200.0f / 84.0f, 0.3f, kPanel)}};
inline const Art kDialogPanel{"dialog panel", {RoundedBox(1.5f, 0.08f, kDialog)}};

/// A button face with a drop shadow, white so the image colour tints it.
inline const Art kButtonFace{"button face", {
    RoundedBox(2.5f, 0.3f, Color{0.0f, 0.0f, 0.0f, 0.35f}, {0.0f, -0.05f}),
    RoundedBox(2.5f, 0.3f, Color{1.0f, 1.0f, 1.0f, 1.0f}),
}};

/// Two upright bars on a round face.
inline const Art kPauseArt{"pause button", {
    art::Circle({0.0f, 0.0f}, 0.5f, kPanel),
    art::RoundedRect({-0.13f, 0.0f}, {0.13f, 0.46f}, 0.04f, kInk),
    art::RoundedRect({0.13f, 0.0f}, {0.13f, 0.46f}, 0.04f, kInk),
}};

namespace detail {
inline const Shape kSpeaker = art::Polygon(
    {{-0.3f, -0.1f}, {-0.16f, -0.1f}, {0.02f, -0.26f}, {0.02f, 0.26f}, {-0.16f, 0.1f}, {-0.3f, 0.1f}}, kInk);
}

/// The loudspeaker with its sound waves: shown while sound plays.
inline const Art kSoundOnArt{"sound on", {
    art::Circle({0.0f, 0.0f}, 0.5f, kPanel),
    detail::kSpeaker,
    art::Polyline({{0.1f, 0.11f}, {0.16f, 0.0f}, {0.1f, -0.11f}}, 0.07f, kInk),
    art::Polyline({{0.2f, 0.21f}, {0.3f, 0.0f}, {0.2f, -0.21f}}, 0.07f, kInk),
}};

/// The loudspeaker crossed out: shown while muted.
inline const Art kSoundOffArt{"sound off", {
    art::Circle({0.0f, 0.0f}, 0.5f, kPanel),
    detail::kSpeaker,
    art::Polyline({{0.1f, 0.12f}, {0.3f, -0.12f}}, 0.06f, Color::Hex(0xF25F5C)),
    art::Polyline({{0.1f, -0.12f}, {0.3f, 0.12f}}, 0.06f, Color::Hex(0xF25F5C)),
}};

/// A five-pointed star: the points icon.
inline const Art kStarArt{"star", {
    art::Polygon({{0.0f, 0.5f}, {0.118f, 0.162f}, {0.476f, 0.155f}, {0.19f, -0.062f}, {0.294f, -0.405f},
                  {0.0f, -0.2f}, {-0.294f, -0.405f}, {-0.19f, -0.062f}, {-0.476f, 0.155f}, {-0.118f, 0.162f}},
                 kGold),
}};

/// A circling arrow: the repetitions icon.
inline const Art kRepetitionArt{"repetitions", {
    art::Polyline({{0.3f, 0.18f}, {0.12f, 0.34f}, {-0.12f, 0.34f}, {-0.32f, 0.14f}, {-0.34f, -0.1f},
                   {-0.2f, -0.3f}, {0.04f, -0.36f}, {0.26f, -0.24f}},
                  0.1f, kGold),
    art::Polygon({{0.22f, -0.42f}, {0.42f, -0.2f}, {0.14f, -0.14f}}, kGold),
}};

}  // namespace ruvo::hud_art
