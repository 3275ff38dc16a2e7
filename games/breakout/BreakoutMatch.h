// BreakoutMatch: the Breakout match — no clock (the match ends with the last brick), the water
// surface and the shock-wave decoration switched off for low graphics, and the game's scoring
// events passed on to its statistics handler.
#pragma once

#include "games/breakout/BreakoutGameConfig.h"
#include "games/breakout/BreakoutStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class BreakoutMatch : public GameMatch {
public:
    BreakoutMatch() : GameMatch(std::make_shared<const BreakoutGameConfig>()) {}

    /// The running match's configuration (a default one before the first): the match takes
    /// only Breakout's records.
    const BreakoutGameConfig& Config() const { return static_cast<const BreakoutGameConfig&>(config()); }

    /// Set with the scene; both hidden when the match runs with lowGraphics.
    Ref<GameObject> waterSurface;
    Ref<GameObject> shockWaveParent;

    /// Always false: the match clock never runs and the timer stays hidden.
    bool HasDuration() const override { return false; }

    /// The base StartMatch (which refuses a bad configuration by throwing, before any change);
    /// then hides waterSurface and shockWaveParent under lowGraphics.
    void StartMatch(std::shared_ptr<const GameConfig> config) override;
    void BrickSmashed();
    void GoalReceived();
    void BallHitBoard();

private:
    BreakoutStatsHandler& Stats() const;
};

}  // namespace ruvo
