/*
 * Animates one float of a sprite's material over game time in a named routine; each new call stops
 * the running wave first, so waves don't overlap.
 */
#include "presentation/scenery/ShockWaveManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void ShockWaveManager::Awake() { renderer_ = gameObject().GetComponent<SpriteRenderer>(); }

void ShockWaveManager::CallShockWave() {
    StopRoutine(kWave);
    if (gameObject().ActiveInHierarchy()) StartRoutine(Wave(), kWave);
}

Routine ShockWaveManager::Wave() {
    SetDistance(kWaveStart);
    float elapsed = 0.0f;
    while (elapsed < shockWaveTime) {
        elapsed += engine().time().DeltaTime();
        // The clamp stops the last frame from overshooting: at 0.8 s of 0.75 the value is 1, not
        // about 1.07.
        SetDistance(kWaveStart + (kWaveEnd - kWaveStart) * std::clamp(elapsed / shockWaveTime, 0.0f, 1.0f));
        co_await NextFrame{};
    }
    gameObject().SetActive(false);
}

void ShockWaveManager::SetDistance(float distance) {
    if (SpriteRenderer* renderer = renderer_.Get()) renderer->material().SetFloat(kWaveDistance, distance);
}

}  // namespace ruvo
