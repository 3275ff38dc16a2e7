/*
 * Switches scenery off as a low-graphics match starts and forwards scoring events to the
 * statistics handler.
 */
#include "games/breakout/BreakoutMatch.h"

#include "platform/GameObject.h"

namespace ruvo {

void BreakoutMatch::StartMatch(std::shared_ptr<const GameConfig> config) {
    GameMatch::StartMatch(std::move(config));
    // Read through Config(), since the config parameter was moved from above.
    if (!Config().lowGraphics) return;
    // Each reference is tested separately, so one missing object doesn't keep the other visible.
    if (GameObject* water = waterSurface.Get()) water->SetActive(false);
    if (GameObject* waves = shockWaveParent.Get()) waves->SetActive(false);
}

// The scene wires Breakout's handler to its match (AddMatchPieces).
BreakoutStatsHandler& BreakoutMatch::Stats() const { return static_cast<BreakoutStatsHandler&>(statsHandler()); }

// Stats() casts unchecked, so Breakout's handler must be wired first.
void BreakoutMatch::BrickSmashed() { Stats().BrickSmashed(); }

void BreakoutMatch::GoalReceived() { Stats().GoalReceived(); }

void BreakoutMatch::BallHitBoard() { Stats().BallHitBoard(); }

}  // namespace ruvo
