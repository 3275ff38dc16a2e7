#include "presentation/scenery/ShockWaveManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void ShockWaveManager::Awake() { renderer_ = gameObject().GetComponent<SpriteRenderer>(); }

void ShockWaveManager::CallShockWave() {
    if (wave_ != 0) StopRoutine(wave_);
    wave_ = 0;
    if (gameObject().ActiveInHierarchy()) wave_ = StartRoutine(Wave());
}

Routine ShockWaveManager::Wave() {
    SetDistance(kWaveStart);
    float elapsed = 0.0f;
    while (elapsed < shockWaveTime) {
        elapsed += engine().time().DeltaTime();
        SetDistance(kWaveStart + (kWaveEnd - kWaveStart) * std::clamp(elapsed / shockWaveTime, 0.0f, 1.0f));
        co_await NextFrame{};
    }
    wave_ = 0;
    gameObject().SetActive(false);
}

void ShockWaveManager::SetDistance(float distance) {
    if (SpriteRenderer* renderer = renderer_.Get()) renderer->material().SetFloat(kWaveDistance, distance);
}

}  // namespace ruvo
