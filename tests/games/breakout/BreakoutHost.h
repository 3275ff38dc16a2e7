// Test support: a host that plays Breakout end to end (see GameHost) and finds the ball, the
// board and the bricks.
#pragma once

#include <vector>

#include "games/breakout/BreakoutBall.h"
#include "games/breakout/BreakoutBrick.h"
#include "games/breakout/BreakoutPlayerController.h"
#include "games/breakout/BreakoutStatsHandler.h"
#include "tests/games/GameHost.h"

namespace ruvo::testing {

class BreakoutHost : public GameHost {
public:
    explicit BreakoutHost(std::uint32_t seed = 7u) : GameHost(kBreakoutGame.gameType, seed) {}

    BreakoutStatsHandler& Stats() { return *engine().FindObjectOfType<BreakoutStatsHandler>(); }
    BreakoutBall& Ball() { return *engine().FindObjectOfType<BreakoutBall>(); }
    BreakoutPlayerController& Board() { return *engine().FindObjectOfType<BreakoutPlayerController>(); }
    std::vector<BreakoutBrick*> Bricks() { return engine().FindObjectsOfType<BreakoutBrick>(); }
};

}  // namespace ruvo::testing
