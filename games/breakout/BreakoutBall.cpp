/*
 * Takes the ball through rest, flight and loss. StartNewBall parks it on the board and starts
 * KickOff, which hands it to the physics simulation; FixedUpdate then checks it for the goal line,
 * an escape, a looping path and lost speed. The started_ flag gates those checks and
 * collisionEventsEnabled_ gates contact events: KickOff sets both, but StopBall clears only the
 * first. MatchStarted has to come first, since it supplies the board.
 */
#include "games/breakout/BreakoutBall.h"

#include <cmath>

#include "games/breakout/BreakoutPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

// The loop rules' sign: 0 counts as negative, so a ball with no vertical speed is pushed down.
float Towards(float value, float force) { return value > 0.0f ? force : -force; }

}  // namespace

void BreakoutBall::Awake() {
    body_ = gameObject().GetComponent<Rigidbody2D>();
    picture_ = gameObject().GetComponent<SpriteRenderer>();
    // Taken before StartNewBall first hangs the ball under the board; read later, it could name
    // the board as the parent to fly under.
    if (Transform* parent = transform().Parent()) originalBallParent_ = parent->gameObject();
}

void BreakoutBall::MatchStarted(const GameContext<BreakoutTypes>& context) {
    playerController = context.Player();
    StartNewBall();
}

void BreakoutBall::StopBall() {
    started_ = false;
    // Without this a kick-off still waiting out its delay would launch the ball after it was
    // stopped.
    StopRoutine(kKickOff);
    if (Rigidbody2D* body = body_.Get()) body->SetVelocity({0.0f, 0.0f});
}

void BreakoutBall::StartNewBall() {
    StopBall();
    collisionEventsEnabled_ = false;
    BreakoutPlayerController* player = playerController.Get();
    if (!player || !player->IsActiveAndEnabled()) {
        engine().log().Warning("'{}': no board to start a ball on", gameObject().Name());
        return;
    }
    const Transform& board = player->board ? player->board->transform() : player->transform();
    const Vec3 boardAt = board.Position();
    // The absolute value keeps a mirrored (negative) scale from sinking the ball into the board.
    // With the board at y -4, its height 0.4 and a ball height of 0.3, the ball rests at -4 + 0.2
    // + 0.15 = -3.65.
    const float ballHeight = picture_ ? std::fabs(picture_->size.y * transform().LossyScale().y) : 0.0f;
    const Vec3 at(boardAt.x, boardAt.y + player->BoardSize().y / 2.0f + ballHeight / 2.0f,
                  transform().Position().z);
    if (!math::IsFinite(at)) {
        engine().log().Warning("'{}': the board gives no place to rest on", gameObject().Name());
        return;
    }
    // Riding on the board, the body follows the transform: the board carries it along.
    if (Rigidbody2D* body = body_.Get()) body->SetMode(BodyMode::TransformDriven);
    transform().SetParent(&player->transform());
    transform().SetPosition(at);
    StartRoutine(KickOff(), kKickOff);
}

Routine BreakoutBall::KickOff() {
    co_await Seconds(kKickOffDelay);
    // Off the board before flight, because FixedUpdate compares local positions with limits given
    // in this parent's frame.
    transform().SetParent(FlyingParent());
    if (Rigidbody2D* body = body_.Get()) {
        body->SetMode(BodyMode::Simulated);
        // Cleared so that the impulse alone sets the speed: 15 on a mass of 1 gives 15 units per
        // second.
        body->SetVelocity({0.0f, 0.0f});
        body->AddImpulse({0.0f, initialForce});
    }
    started_ = true;
    collisionEventsEnabled_ = true;
}

Transform* BreakoutBall::FlyingParent() const {
    GameObject* parent = originalBallParent_.Get();
    return parent ? &parent->transform() : nullptr;
}

void BreakoutBall::FixedUpdate() {
    if (!started_) return;
    const Vec3 p = transform().LocalPosition();
    if (p.y <= goalPositionY.y) {
        // Stopped before the event is raised: a handler may call StartNewBall, and a StopBall
        // after it would cancel the new kick-off.
        StopBall();
        OnHitGoal.Raise();
        return;
    }
    const Vec2 vertical = verticalSafePointPosition;
    const Vec2 horizontal = horizontalSafePointPosition;
    if (p.y >= vertical.y || p.y <= -vertical.y || p.x >= horizontal.x || p.x <= -horizontal.x) {
        // An escape raises no OnHitGoal, so it does not count as a lost ball. A fall below the
        // court has already been caught as a goal, since -5.3 is reached before -6.2.
        StartNewBall();
        return;
    }
    if (Rigidbody2D* body = body_.Get()) {
        Unstick(body->Velocity());
        KeepKickOffSpeed(*body);
    }
}

// Needs a live body, which FixedUpdate has checked. At most one push is given per step: at mass 1,
// a vy of 0.4 becomes 0.9, still under 1, so the next step pushes again.
void BreakoutBall::Unstick(Vec2 velocity) {
    Rigidbody2D& body = *body_;
    if (std::fabs(velocity.y) < 1.0f) {
        body.AddImpulse({0.0f, Towards(velocity.y, horizontalLoopUnstickForce)});
    } else if (std::fabs(velocity.x) < 0.15f) {
        body.AddImpulse({Towards(velocity.x, verticalLoopUnstickForce), 0.0f});
    }
}

void BreakoutBall::KeepKickOffSpeed(Rigidbody2D& body) const {
    // Bounces keep the speed to well within the tolerance; only a squeeze between the moving
    // board and a wall takes it, and would leave the ball crawling for the rest of the match.
    const float kickOffSpeed = std::fabs(initialForce) / body.Mass();
    const Vec2 velocity = body.Velocity();
    const float speed = glm::length(velocity);
    // At a kick-off speed of 15 this acts below 14.85: a speed of 12 is scaled by 1.25. A speed of
    // 0 has no direction to scale and would divide by zero.
    if (speed > 0.0f && speed < kickOffSpeed * (1.0f - kSpeedTolerance)) body.SetVelocity(velocity * (kickOffSpeed / speed));
}

void BreakoutBall::OnCollisionEnter(GameObject& other) {
    if (collisionEventsEnabled_ && !other.Tag().starts_with(kBricksTagPrefix)) OnHitCollider.Raise(other);
}

}  // namespace ruvo
