// SceneKit: the few steps every scene sheet repeats while it lays out its objects — the game's
// camera, a picture on an object, a child placed under its parent, a one-shot particle burst, a
// pool of such bursts, the sound object with its theme — so a sheet reads as its designer's
// values rather than as component plumbing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Color.h"
#include "presentation/audio/AudioController.h"

namespace ruvo {

struct Art;
class Camera;
class Engine;
class ParticleSystem;
class SpriteRenderer;

/// The game's view: "Main Camera" under `root`, showing `halfHeight` world units above and below
/// its middle, clearing to `background`, letterboxed to a picture of 16:9 to 2:1 (a portrait
/// screen gets a 16:9 picture).
Camera& GameCamera(Engine& engine, GameObject& root, float halfHeight, Color background);

/// Puts `art` on `object`, drawn `size` world units across at scale 1, in sorting order `order`.
SpriteRenderer& Picture(GameObject& object, const Art* art, Vec2 size, int order);

/// Creates `name` under `parent` at the local position (at.x, at.y, 0); a place that is not
/// finite is logged and the child stays at its parent's origin.
GameObject& Child(Engine& engine, std::string name, GameObject& parent, Vec2 at);

/// How a scene's bursts fly. The defaults are ParticleSystem's own.
struct BurstStyle {
    /// Seconds of the emission cycle.
    float duration = 1.0f;
    /// Seconds each particle lives.
    float lifetime = 1.0f;
    /// World units per second.
    float speed = 2.0f;
    /// World units across.
    float size = 0.2f;
    int sortingOrder = 0;
};

/// A burst of `count` copies of `particle` tinted `color` on `object`, flying as `style` says;
/// it waits for Play.
ParticleSystem& Burst(GameObject& object, const Art& particle, Color color, int count, const BurstStyle& style);

/// An effect pool's entries: `poolName` under `root`, with `effects` inactive children
/// `effectName`, each holding a Burst of `count` copies of `particle` tinted `color`, flying as
/// `style` says. None for `effects` below 1.
std::vector<Ref<ParticleSystem>> BurstPool(Engine& engine, GameObject& root, std::string poolName,
                                           std::string_view effectName, int effects, const Art& particle,
                                           Color color, int count, const BurstStyle& style);

/// The game's sound object: `name` under `root`, holding the theme's player and a TAudio that
/// plays its themes on it, `theme` during a match. The sheet adds the game's effects.
template <class TAudio>
TAudio& GameSound(Engine& engine, GameObject& root, std::string name, std::shared_ptr<const AudioClip> theme) {
    static_assert(std::is_base_of_v<AudioController, TAudio>);
    GameObject& sound = Child(engine, std::move(name), root, {0.0f, 0.0f});
    auto& themePlayer = sound.AddComponent<AudioSource>();
    auto& audio = sound.AddComponent<TAudio>();
    audio.themesAs = themePlayer;
    audio.matchTheme = std::move(theme);
    return audio;
}

}  // namespace ruvo
