/*
 * Keeps named floats in a list scanned from the front, and works out the upright box around a
 * sprite's turned rectangle.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/GameObject.h"

namespace ruvo {

bool MaterialProperties::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) return false;
    for (auto& [key, stored] : floats_) {
        if (key == name) {
            stored = value;
            return true;
        }
    }
    floats_.emplace_back(std::string(name), value);
    return true;
}

std::optional<float> MaterialProperties::GetFloat(std::string_view name) const {
    for (const auto& [key, stored] : floats_)
        if (key == name) return stored;
    return std::nullopt;
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    const Vec3 scale = t.LossyScale();
    const Vec2 drawn = glm::abs(size * Vec2(scale.x, scale.y));
    const float turn = t.EulerAngles().z * math::kDegToRad;
    // Absolute values make both sides add to the extent whichever way the sprite turns: a 4 × 2
    // rectangle at 90° has c near 0 and s = 1, giving a 2 × 4 box.
    const float c = std::fabs(std::cos(turn)), s = std::fabs(std::sin(turn));
    return {t.Position(), {c * drawn.x + s * drawn.y, s * drawn.x + c * drawn.y, 0.0f}};
}

}  // namespace ruvo
