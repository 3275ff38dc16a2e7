// SceneKit: the few steps every scene sheet repeats while it lays out its objects — the game's
// camera, a picture on an object, a child placed under its parent, a one-shot particle burst —
// so a sheet reads as its designer's values rather than as component plumbing.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/render/Color.h"

namespace ruvo {

struct Art;
class Camera;
class Engine;
class GameObject;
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

}  // namespace ruvo
