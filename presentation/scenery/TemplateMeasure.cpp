#include "presentation/scenery/TemplateMeasure.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

Vec2 MeasureTemplateSprite(Engine& engine, const Template& from, Transform& parent) {
    GameObject& holder = engine.CreateObject("template measure", &parent);
    holder.SetActive(false);
    GameObject& probe = engine.Instantiate(from, &holder.transform());
    Vec2 size{0.0f};
    if (const SpriteRenderer* sprite = probe.GetComponent<SpriteRenderer>()) {
        const Vec3 scale = probe.transform().LocalScale();
        size = {std::fabs(sprite->size.x * scale.x), std::fabs(sprite->size.y * scale.y)};
    }
    engine.Destroy(holder);
    return size;
}

}  // namespace ruvo
