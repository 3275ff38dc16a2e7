// SurfMatch: the Surf match — the base clock and sets, the water surface switched off for low
// graphics, and the game's three scoring events passed on to its statistics handler.
#pragma once

#include "games/surf/SurfGameConfig.h"
#include "games/surf/SurfStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class SurfMatch : public MatchOf<SurfGameConfig, SurfStatsHandler> {
public:
    /// The animated water; set with the scene, hidden when the match runs with lowGraphics.
    Ref<GameObject> waterSurface;

    /// The base StartMatch (which refuses a bad configuration by throwing, before any change);
    /// then hides waterSurface under lowGraphics.
    void StartMatch(std::shared_ptr<const GameConfig> config) override;
    void EnemyHit() override;
    void CollectableReadyForCollection() override;
    void CollectableCollected() override;
};

}  // namespace ruvo
