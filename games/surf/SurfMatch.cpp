/*
 * Passes scoring events to the statistics handler and fits the water to the configuration.
 */
#include "games/surf/SurfMatch.h"

#include "platform/GameObject.h"

namespace ruvo {

void SurfMatch::StartMatch(std::shared_ptr<const GameConfig> config) {
    GameMatch::StartMatch(std::move(config));
    // Checked after the base call: if that throws, the water is left as it was.
    if (Config().lowGraphics)
        if (GameObject* water = waterSurface.Get()) water->SetActive(false);
}

void SurfMatch::EnemyHit() { StatsHandler().EnemyHit(); }

void SurfMatch::CollectableReadyForCollection() { StatsHandler().CollectableReadyForCollection(); }

void SurfMatch::CollectableCollected() { StatsHandler().CollectableCollected(); }

}  // namespace ruvo
