// SpriteRenderer: the data that puts an art into the world on a game object — which art, how
// large, tinted how and in which order. The scene renderer (SceneRenderer.h) draws it each frame
// through every camera that shows world objects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Art.h"
#include "platform/render/Color.h"

namespace ruvo {

/// An axis-aligned box in world units.
struct Bounds {
    Vec3 center{0.0f};
    /// The full extent along each axis.
    Vec3 size{0.0f};

    Vec3 Min() const { return center - 0.5f * size; }
    Vec3 Max() const { return center + 0.5f * size; }
};

/// Named numbers a scene keeps with a renderer for its own effects (a scroll offset, a fade);
/// the renderer itself reads none of them.
class MaterialProperties {
public:
    /// Sets (or replaces) `name`; a non-finite value is refused (returns false, nothing changes).
    bool SetFloat(std::string_view name, float value);
    std::optional<float> GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return GetFloat(name).has_value(); }

private:
    std::vector<std::pair<std::string, float>> floats_;  // few entries: a scan beats a map
};

class SpriteRenderer : public Component {
public:
    /// The art drawn; a scene constant with static storage. nullptr draws nothing.
    const Art* sprite = nullptr;
    /// The art's unit box in world units at scale 1; drawn × the object's world scale x and y
    /// (a negative scale mirrors).
    Vec2 size{1.0f, 1.0f};
    /// Multiplies every colour of the art.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Lower orders are drawn first, so higher ones lie on top; ties go in creation order.
    int sortingOrder = 0;
    /// Mirror the art about its vertical (flipX) or horizontal (flipY) middle line.
    bool flipX = false, flipY = false;

    MaterialProperties& material() { return material_; }
    const MaterialProperties& material() const { return material_; }

    /// The world box of the drawn rectangle: centred on the object's world position, size ×
    /// |world scale| turned by the object's rotation about z (the box around the turned
    /// rectangle); its z size is 0.
    Bounds bounds() const;

private:
    MaterialProperties material_;
};

}  // namespace ruvo
