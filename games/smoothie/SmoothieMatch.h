// SmoothieMatch: the Smoothie match — timed sets with a pause for the host between them; the
// fruit's events are passed on to its statistics handler.
#pragma once

#include "games/smoothie/SmoothieGameConfig.h"
#include "games/smoothie/SmoothieStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class SmoothieMatch : public GameMatch {
public:
    SmoothieMatch() : GameMatch(std::make_shared<const SmoothieGameConfig>()) {}

    /// The running match's configuration (a default one before the first).
    const SmoothieGameConfig& Config() const { return static_cast<const SmoothieGameConfig&>(config()); }
    /// The scene wires Smoothie's handler to its match.
    SmoothieStatsHandler& StatsHandler() const { return static_cast<SmoothieStatsHandler&>(statsHandler()); }

    bool PlaysSets() const override { return true; }
    void CollectableReadyForCollection() override { StatsHandler().CollectableReadyForCollection(); }
    void CollectableCollected() override { StatsHandler().FruitCollected(); }
    void CollectableMissed() { StatsHandler().CollectableMissed(); }
};

}  // namespace ruvo
