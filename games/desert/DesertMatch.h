// DesertMatch: the Desert match — timed sets with a pause for the host between them, the
// scoring events passed on to its statistics handler, and the series window from the
// difficulty.
#pragma once

#include "games/desert/DesertGameConfig.h"
#include "games/desert/DesertStatsHandler.h"
#include "match/GameMatch.h"

namespace ruvo {

class DesertMatch : public GameMatch {
public:
    /// Series window at difficulty 1 and 10.
    static constexpr float kSeriTimeEasy = 3.0f;
    static constexpr float kSeriTimeHard = 0.4f;

    DesertMatch() : GameMatch(std::make_shared<const DesertGameConfig>()) {}

    const DesertGameConfig& Config() const { return static_cast<const DesertGameConfig&>(config()); }

    bool PlaysSets() const override { return true; }
    float ConditionEndDelaySeconds() const override { return 0.4f; }
    void EnemyHit() override { Stats().EnemyHit(); }
    void CollectableReadyForCollection() override { Stats().CollectableReadyForCollection(); }
    void CollectableCollected() override { Stats().CollectableCollected(); }

    /// The series window: 3 s at difficulty 1 falling linearly to 0.4 s at 10 (the untruncated
    /// difficulty, clamped to that range).
    void InitStats();

private:
    // The scene wires Desert's handler to its match (AddMatchPieces).
    DesertStatsHandler& Stats() const { return static_cast<DesertStatsHandler&>(statsHandler()); }
};

}  // namespace ruvo
