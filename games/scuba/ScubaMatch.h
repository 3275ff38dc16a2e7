// ScubaMatch: the Scuba match — timed sets with a pause for the host between them, the scoring
// events passed on to its statistics handler, the base series window at every start, and the
// reef's cheaper look under lowGraphics.
#pragma once

#include "games/scuba/ScubaGameConfig.h"
#include "games/scuba/ScubaStatsHandler.h"
#include "match/GameMatch.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

class ScubaMatch : public GameMatch {
public:
    /// Set with the scene: one picture of the reef (every picture under its parent takes the
    /// cheaper look) and that look.
    Ref<SpriteRenderer> reefRenderer;
    MaterialProperties lowGraphicsMaterial;

    ScubaMatch() : GameMatch(std::make_shared<const ScubaGameConfig>()) {}

    const ScubaGameConfig& Config() const { return static_cast<const ScubaGameConfig&>(config()); }

    bool PlaysSets() const override { return true; }
    float ConditionEndDelaySeconds() const override { return 0.4f; }
    void EnemyHit() override { Stats().EnemyHit(); }
    void CollectableReadyForCollection() override { Stats().CollectableReadyForCollection(); }
    void CollectableCollected() override { Stats().CollectableCollected(); }

    /// The base start with the base series window; then, under lowGraphics, the reef's look.
    void StartMatch(std::shared_ptr<const GameConfig> config) override;

private:
    // The scene wires Scuba's handler to its match (AddMatchPieces).
    ScubaStatsHandler& Stats() const { return static_cast<ScubaStatsHandler&>(statsHandler()); }
};

}  // namespace ruvo
