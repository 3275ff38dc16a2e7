/*
 * Passes the scoring events on to the statistics handler and hides the water at the start of a
 * low-graphics match.
 */
#include "games/surf/SurfMatch.h"

#include "platform/GameObject.h"

namespace ruvo {

void SurfMatch::StartMatch(std::shared_ptr<const GameConfig> config) {
    // The base goes first: Config() below must read the new match's configuration, and if the base
    // throws, the water is left untouched.
    GameMatch::StartMatch(std::move(config));
    if (Config().lowGraphics)
        if (GameObject* water = waterSurface.Get()) water->SetActive(false);
}

// The scene wires Surf's handler to its match (AddMatchPieces).
SurfStatsHandler& SurfMatch::Stats() const { return static_cast<SurfStatsHandler&>(statsHandler()); }

void SurfMatch::EnemyHit() { Stats().EnemyHit(); }

void SurfMatch::CollectableReadyForCollection() { Stats().CollectableReadyForCollection(); }

void SurfMatch::CollectableCollected() { Stats().CollectableCollected(); }

}  // namespace ruvo
