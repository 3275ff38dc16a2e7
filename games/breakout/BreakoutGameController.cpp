/*
 * Wires the ball, the bricks, the board and the statistics together, so that these pieces need not
 * know about scoring or sound. StartPieces subscribes to their events and starts the ball and the
 * wall; from then on each handler passes an event on to the match, the audio or the player.
 */
#include "games/breakout/BreakoutGameController.h"

#include "games/breakout/BreakoutBall.h"
#include "games/breakout/BreakoutBricksHandler.h"

namespace ruvo {

BreakoutBall& BreakoutGameController::Ball() const { return Required(ball, "the Breakout scene has no ball"); }

BreakoutBricksHandler& BreakoutGameController::Bricks() const {
    return Required(bricksHandler, "the Breakout scene has no bricks handler");
}

void BreakoutGameController::StartPieces() {
    BreakoutBall& theBall = Ball();
    BreakoutBricksHandler& bricks = Bricks();

    // Subscribed before MatchStarted puts the ball into its cycle, so no goal or contact goes
    // unheard.
    theBall.OnHitGoal.Subscribe(this, &BreakoutGameController::Ball_OnHitGoal);
    theBall.OnHitCollider.Subscribe(this, &BreakoutGameController::Ball_OnHitCollider);
    theBall.MatchStarted(Context());

    bricks.OnSmashed.Subscribe(this, &BreakoutGameController::BricksHandler_OnSmashed);
    bricks.BricksFinished.Subscribe(this, &BreakoutGameController::BricksHandler_BricksFinished);
    Player().BreakoutBallHitBoard.Subscribe(this, &BreakoutGameController::Player_BreakoutBallHitBoard);
    BreakoutStatsHandler& stats = Stats();
    stats.OnBigSerieAchieved.Subscribe(this, &BreakoutGameController::StatsHandler_OnBigSerieAchieved);
    stats.OnBallLostSerieAchieved.Subscribe(this, &BreakoutGameController::StatsHandler_OnBallLostSerieAchieved);

    // Built last, once the handlers for smashed bricks and for the finished wall are in place.
    bricks.MatchStarted(Context());
}

void BreakoutGameController::CleanUpBeforeReport() {
    // Also cancels a pending kick-off, so a ball lost just before the end is not launched again.
    Ball().StopBall();
    Hud().ToggleMatchPause(true);
}

void BreakoutGameController::BricksHandler_OnSmashed(BreakoutBrick& /*brick*/) {
    Match().BrickSmashed();
    Audio().PlayGainSfx();
    Player().BrickSmashed();
    Audio().PlayCheerSfx(kCheerDelay);
}

void BreakoutGameController::BricksHandler_BricksFinished() { EndMatchAfter(kEndDelay); }

void BreakoutGameController::Ball_OnHitGoal() {
    Audio().PlayHitSfx();
    Audio().PlayDisappointmentSfx(kDisappointmentDelay);
    Match().GoalReceived();
    // The ball was stopped before this event was raised, so the kick-off started here stays
    // pending. The goal is already booked with the match by then.
    Ball().StartNewBall();
    Player().BallLost();
}

void BreakoutGameController::Ball_OnHitCollider(GameObject& /*other*/) { Audio().PlayWallHitSfx(); }

void BreakoutGameController::Player_BreakoutBallHitBoard() { Match().BallHitBoard(); }

void BreakoutGameController::StatsHandler_OnBigSerieAchieved() { Player().BigSerieAchieved(); }

void BreakoutGameController::StatsHandler_OnBallLostSerieAchieved() { Player().BigFailureHappened(); }

}  // namespace ruvo
