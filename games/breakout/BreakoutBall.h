// BreakoutBall: the ball. Between balls it rests on the board for 1 s of game time, riding along
// as the board's child with a transform-driven body; then it is kicked straight up with an
// impulse of initialForce and flies as a simulated body (the scene gives it gravity scale 0,
// mass 1, frozen rotation and a material of bounciness 1 and friction 0, so it keeps its speed).
//
// Every fixed step while in play (FixedUpdate, before the physics step: each push is simulated
// exactly once, whatever the frame rate, and nothing is pushed while the game is paused), in the
// frame of the parent it flies under:
//   1. goal: local y ≤ goalPositionY.y → StopBall, OnHitGoal, nothing more this step;
//   2. escape: |local y| ≥ verticalSafePointPosition.y or |local x| ≥
//      horizontalSafePointPosition.x (each side checked on its own) → StartNewBall;
//   3. loop prevention from the velocity (vx, vy): |vy| < 1 → impulse (0, ±0.5), + when vy > 0;
//      otherwise |vx| < 0.15 → impulse (±0.15, 0), + when vx > 0. A sign of 0 pushes negative;
//   4. speed: a ball slower than its kick-off speed (initialForce / mass) by more than
//      kSpeedTolerance is given that speed back along its way.
// Contacts with an object whose tag does not begin with "Bricks" raise OnHitCollider while
// collisionEventsEnabled (from kick-off until the next StartNewBall).
#pragma once

#include "entry/GameContext.h"
#include "games/breakout/BreakoutTypes.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class BreakoutPlayerController;
class Rigidbody2D;
class SpriteRenderer;

class BreakoutBall : public Component {
public:
    /// The tag prefix of the bricks, whose contacts are not reported.
    static constexpr const char* kBricksTagPrefix = "Bricks";
    /// Seconds of game time the ball rests on the board before kick-off.
    static constexpr float kKickOffDelay = 1.0f;
    /// Share of the kick-off speed a ball in play may lose before it is given it back.
    static constexpr float kSpeedTolerance = 0.01f;

    /// Upward impulse (mass × units/s) at kick-off.
    float initialForce = 15.0f;
    /// Its y is the goal line: a ball at or below it is lost. In the flying parent's frame.
    Vec2 goalPositionY{0.0f, -5.3f};
    /// Its y bounds the ball's legal height: ±y.
    Vec2 verticalSafePointPosition{0.0f, 6.2f};
    /// Its x bounds the ball's legal width: ±x.
    Vec2 horizontalSafePointPosition{10.5f, 0.0f};
    /// Vertical impulse against a nearly horizontal path.
    float horizontalLoopUnstickForce = 0.5f;
    /// Horizontal impulse against a nearly vertical path.
    float verticalLoopUnstickForce = 0.15f;
    /// The board the ball starts on; kept at MatchStarted.
    Ref<BreakoutPlayerController> playerController;

    /// The ball fell to the goal line; it is stopped.
    Event<> OnHitGoal;
    /// While collisionEventsEnabled: it touched `other`, something that is not a brick.
    Event<GameObject&> OnHitCollider;

    /// Keeps the context's player as the board, then StartNewBall.
    void MatchStarted(const GameContext<BreakoutTypes>& context);
    /// StopBall; places the ball on top of the board (centred, half the board's and half the
    /// ball's picture height above the board's centre, its own z kept) as the board's child and
    /// kicks it off 1 s later. A new call or StopBall cancels a pending kick-off. Without a board
    /// the ball stays stopped where it is (logged).
    void StartNewBall();
    /// Out of play at rest: not started, velocity 0, no pending kick-off.
    void StopBall();

    /// In play (from kick-off to the goal, an escape or StopBall).
    bool started() const { return started_; }
    bool collisionEventsEnabled() const { return collisionEventsEnabled_; }
    bool kickOffPending() const { return IsRunning(kKickOff); }
    /// The parent the ball flies under: its parent at creation (empty for the scene root).
    const Ref<GameObject>& originalBallParent() const { return originalBallParent_; }

    void OnCollisionEnter(GameObject& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    static constexpr const char* kKickOff = "KickOff";
    Routine KickOff();
    Transform* FlyingParent() const;
    void Unstick(Vec2 velocity);
    void KeepKickOffSpeed(Rigidbody2D& body) const;

    Ref<Rigidbody2D> body_;
    Ref<SpriteRenderer> picture_;
    Ref<GameObject> originalBallParent_;
    bool started_ = false;
    bool collisionEventsEnabled_ = false;
};

}  // namespace ruvo
