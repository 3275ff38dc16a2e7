/*
 * Turns the wave distance stored in the ring's material into size and opacity. Awake caches the
 * renderer that LateUpdate reads the distance from and fades.
 */
#include "presentation/scenery/ShockWaveLook.h"

#include <algorithm>
#include <optional>

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/ShockWaveManager.h"

namespace ruvo {

void ShockWaveLook::Awake() { ring_ = gameObject().GetComponent<SpriteRenderer>(); }

void ShockWaveLook::LateUpdate() {
    SpriteRenderer* ring = ring_.Get();
    if (!ring) return;
    const std::optional<float> distance = ring->material().GetFloat(ShockWaveManager::kWaveDistance);
    if (!distance) return;
    // A distance of 0.4 gives scale 0.5 and alpha 0.6; a negative one is held at 0, leaving the
    // ring small and opaque.
    const float spread = std::clamp(*distance, 0.0f, ShockWaveManager::kWaveEnd);
    const float scale = kMinScale + spread;
    transform().SetLocalScale({scale, scale, 1.0f});
    ring->color.a = 1.0f - spread;
}

}  // namespace ruvo
