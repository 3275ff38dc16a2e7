/*
 * Starts the match through the base class, hides two scenery objects under low graphics and
 * forwards scoring events to the statistics handler.
 */
#include "games/breakout/BreakoutMatch.h"

#include "platform/GameObject.h"

namespace ruvo {

void BreakoutMatch::StartMatch(std::shared_ptr<const GameConfig> config) {
    GameMatch::StartMatch(std::move(config));
    // The config pointer has been moved from, so the setting is read through Config().
    if (!Config().lowGraphics) return;
    if (GameObject* water = waterSurface.Get()) water->SetActive(false);
    if (GameObject* waves = shockWaveParent.Get()) waves->SetActive(false);
}

void BreakoutMatch::BrickSmashed() { StatsHandler().BrickSmashed(); }

void BreakoutMatch::GoalReceived() { StatsHandler().GoalReceived(); }

void BreakoutMatch::BallHitBoard() { StatsHandler().BallHitBoard(); }

}  // namespace ruvo
