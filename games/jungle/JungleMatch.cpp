/*
 * Passes the match's scoring events to its statistics handler and looks up the current set's
 * target.
 */
#include "games/jungle/JungleMatch.h"

namespace ruvo {

void JungleMatch::EnemyHit() { Stats().PlayerHit(); }

void JungleMatch::CollectableReadyForCollection() { Stats().CollectableReadyForCollection(); }

void JungleMatch::CollectableCollected() { Stats().FruitCollected(); }

float JungleMatch::GetCurrentSetTarget() const {
    const auto& sets = Config().setConfigs;
    const int index = currentSetIndex();
    // With 0 the player controller leaves Ruvo's height alone.
    return index >= 0 && static_cast<std::size_t>(index) < sets.size() ? sets[index].target : 0.0f;
}

}  // namespace ruvo
