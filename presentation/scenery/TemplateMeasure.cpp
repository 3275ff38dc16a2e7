/*
 * Builds a throwaway copy of a template under an inactive holder, lets a callback read it, and
 * destroys both on the normal and the throwing path.
 */
#include "presentation/scenery/TemplateMeasure.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void MeasureTemplate(Engine& engine, const Template& from, Transform& parent,
                     const std::function<void(const GameObject& root)>& read) {
    GameObject& holder = engine.CreateObject(std::string(kTemplateMeasureHolder), &parent);
    // Must precede Instantiate, or the clone would be built under an active parent.
    holder.SetActive(false);
    try {
        read(engine.Instantiate(from, &holder.transform()));
    } catch (...) {
        engine.Destroy(holder);
        throw;
    }
    engine.Destroy(holder);
}

Vec2 MeasureTemplateSprite(Engine& engine, const Template& from, Transform& parent) {
    Vec2 size{0.0f};
    MeasureTemplate(engine, from, parent, [&](const GameObject& root) {
        if (const SpriteRenderer* sprite = root.GetComponent<SpriteRenderer>()) {
            const Vec3 scale = root.transform().LocalScale();
            // Copied out because the root is gone after the callback; a width of 2 at scale -1.5
            // gives 3.
            size = {std::fabs(sprite->size.x * scale.x), std::fabs(sprite->size.y * scale.y)};
        }
    });
    return size;
}

}  // namespace ruvo
