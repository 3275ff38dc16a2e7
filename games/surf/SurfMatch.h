// SurfMatch: the Surf match — the base clock and sets, the water surface switched off for low
// graphics, and the game's three scoring events passed on to its statistics handler.
#pragma once

#include "games/surf/SurfGameConfig.h"
#include "games/surf/SurfStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class SurfMatch : public GameMatch {
public:
    SurfMatch() : GameMatch(std::make_shared<const SurfGameConfig>()) {}

    /// The running match's configuration (a default one before the first): the match takes
    /// only Surf's records.
    const SurfGameConfig& Config() const { return static_cast<const SurfGameConfig&>(config()); }

    /// The animated water; set with the scene, hidden when the match runs with lowGraphics.
    Ref<GameObject> waterSurface;

    /// The base StartMatch (which refuses a bad configuration by throwing, before any change);
    /// then hides waterSurface under lowGraphics.
    void StartMatch(std::shared_ptr<const GameConfig> config) override;
    void EnemyHit() override;
    void CollectableReadyForCollection() override;
    void CollectableCollected() override;

private:
    SurfStatsHandler& Stats() const;
};

}  // namespace ruvo
