// JungleMatch: the Jungle match — timed sets with a pause for the host between them, and the
// game's scoring events passed on to its statistics handler.
#pragma once

#include <string_view>

#include "games/jungle/JungleGameConfig.h"
#include "games/jungle/JungleStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class JungleMatch : public GameMatch {
public:
    JungleMatch() : GameMatch(std::make_shared<const JungleGameConfig>()) {}

    /// The running match's configuration (a default one before the first).
    const JungleGameConfig& Config() const { return static_cast<const JungleGameConfig&>(config()); }

    bool PlaysSets() const override { return true; }
    void EnemyHit() override;
    void CollectableReadyForCollection() override;
    void CollectableCollected() override;

    /// The current set's target force, or 0 when the configuration has no such set.
    float GetCurrentSetTarget() const;
    /// The side the current set trains; NONE where setSides has no entry for it.
    std::string_view GetCurrentSetSide() const { return Config().SideOfSet(currentSetIndex()); }

private:
    JungleStatsHandler& Stats() const { return static_cast<JungleStatsHandler&>(statsHandler()); }
};

}  // namespace ruvo
