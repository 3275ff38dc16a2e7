/*
 * Assembles common scene objects from engine components and hands them back for further tuning.
 * Child does the placing: GameCamera and BurstPool create their objects through it, and BurstPool
 * then equips each child with Burst. Nothing is remembered between calls, so the caller keeps
 * whatever it needs from the results.
 */
#include "presentation/scenery/SceneKit.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/LetterBoxer.h"

namespace ruvo {

Camera& GameCamera(Engine& engine, GameObject& root, float halfHeight, Color background) {
    // The pairs are landscape min and max, then portrait min and max. Equal portrait limits pin
    // the aspect: a 1000 × 2000 screen has a = 0.5, so the picture takes 0.5 / 1.778, about 0.28,
    // of the height.
    static constexpr AspectRatioRange kPictureAspects{{16.0f, 9.0f}, {2.0f, 1.0f}, {16.0f, 9.0f}, {16.0f, 9.0f}};
    GameObject& view = Child(engine, "Main Camera", root, {0.0f, 0.0f});
    auto& camera = view.AddComponent<Camera>();
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    // LetterBoxer looks for a Camera on its own object in Awake, so the camera has to be added
    // first.
    view.AddComponent<LetterBoxer>().ratios = kPictureAspects;
    return camera;
}

SpriteRenderer& Picture(GameObject& object, const Art* art, Vec2 size, int order) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

GameObject& Child(Engine& engine, std::string name, GameObject& parent, Vec2 at) {
    GameObject& child = engine.CreateObject(std::move(name), &parent.transform());
    if (math::IsFinite(at)) {
        child.transform().SetLocalPosition({at.x, at.y, 0.0f});
    } else {
        engine.log().Warning("scene '{}': child '{}' has no finite place, it stays at its parent's origin",
                             parent.Name(), child.Name());
    }
    return child;
}

ParticleSystem& Burst(GameObject& object, const Art& particle, Color color, int count, const BurstStyle& style) {
    auto& burst = object.AddComponent<ParticleSystem>();
    // Holds the address of the art, not a copy, so the art must outlive the particle system.
    burst.particleArt = &particle;
    burst.startColor = color;
    burst.burstCount = count;
    burst.duration = style.duration;
    burst.startLifetime = style.lifetime;
    burst.startSpeed = style.speed;
    burst.startSize = style.size;
    burst.sortingOrder = style.sortingOrder;
    return burst;
}

std::vector<Ref<ParticleSystem>> BurstPool(Engine& engine, GameObject& root, std::string poolName,
                                           std::string_view effectName, int effects, const Art& particle,
                                           Color color, int count, const BurstStyle& style) {
    std::vector<Ref<ParticleSystem>> entries;
    // The pool object is created even when effects is 0 or less; only the returned list is empty
    // then.
    GameObject& pool = Child(engine, std::move(poolName), root, {0.0f, 0.0f});
    for (int i = 0; i < effects; ++i) {
        GameObject& effect = Child(engine, std::string(effectName), pool, {0.0f, 0.0f});
        entries.push_back(Burst(effect, particle, color, count, style));
        // EffectPool::Play takes an inactive object as free, so an entry left active here would
        // count as busy.
        effect.SetActive(false);
    }
    return entries;
}

}  // namespace ruvo
