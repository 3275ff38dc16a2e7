// BreakoutGameController: Breakout on the game template — one set with no time limit. The ball
// and the wall of bricks are its own pieces: smashed bricks score, cheer and sound; a lost ball
// groans and comes back on the board; the last brick ends the match 0.2 s of game time later
// (unless it has ended meanwhile). At the match end the ball stops and the game freezes (time
// scale 0) before the report.
#pragma once

#include "entry/GameController.h"
#include "games/breakout/BreakoutAudioController.h"
#include "games/breakout/BreakoutMatch.h"
#include "games/breakout/BreakoutMatchUI.h"
#include "games/breakout/BreakoutPlayerController.h"
#include "games/breakout/BreakoutTypes.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class BreakoutBall;
class BreakoutBrick;
class BreakoutBricksHandler;

class BreakoutGameController : public GameControllerFor<BreakoutTypes> {
public:
    /// Seconds of game time from a smash to its cheer, and from a lost ball to its groan.
    static constexpr float kCheerDelay = 0.25f;
    static constexpr float kDisappointmentDelay = 0.8f;
    /// Seconds of game time from the last brick to the match end.
    static constexpr float kEndDelay = 0.2f;

    /// Set with the scene.
    Ref<BreakoutBall> ball;
    Ref<BreakoutBricksHandler> bricksHandler;

protected:
    /// The ball (its events, the board, a new ball), then the bricks' and the board's and the
    /// statistics' events, then the wall.
    void StartPieces() override;
    /// Stops the ball and freezes the game (the HUD's ToggleMatchPause(true)).
    void CleanUpBeforeReport() override;

private:
    BreakoutBall& Ball() const;
    BreakoutBricksHandler& Bricks() const;

    void BricksHandler_OnSmashed(BreakoutBrick& brick);
    void BricksHandler_BricksFinished();
    void Ball_OnHitGoal();
    void Ball_OnHitCollider(GameObject& other);
    void Player_BreakoutBallHitBoard();
    void StatsHandler_OnBigSerieAchieved();
    void StatsHandler_OnBallLostSerieAchieved();
};

}  // namespace ruvo
