#include "presentation/scenery/SceneKit.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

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

}  // namespace ruvo
