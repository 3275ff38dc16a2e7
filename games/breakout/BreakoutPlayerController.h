// BreakoutPlayerController: the board with the kangaroo at the bottom of the arena, a balance
// rider (see BalanceRider) at rate 15 to its fixed y, reaching as far as keeps most of the board
// inside. It cheers, fails and shows its face bubbles as the game tells it.
//
// Every frame the kangaroo's up turns towards the way still to go (blended by Δt), its roll
// clamped to ±20° per unit of sideways way left; the board itself stays level.
//
// Physics make-up the scene gives the board's object (all on that object, so its contacts and
// the zone's reports reach this component): a transform-driven body (a Rigidbody2D in
// TransformDriven mode, or none); a solid CircleCollider2D whose arc tops out just under the
// picture's top (0.02, so the ball resting there touches nothing) and meets a flat solid box at
// both ends of the board, so the ball leaves an off-centre landing at an outward angle; and a
// trigger box above the picture (from a little over a ball's radius up to about 1.25), the zone.
// The circle is on only while a simulated body (the ball in flight) is in the zone: below the
// board it reaches far past the goal line and would send lost balls back up. Fixed colliders,
// such as a side wall the board slides against, do not count.
#pragma once

#include <vector>

#include "input/BalanceRider.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

struct Art;
class Animator;
class CircleCollider2D;
class SpriteRenderer;

class BreakoutPlayerController : public BalanceRider {
public:
    /// Animator triggers and the state in which "win" is not fired again.
    static constexpr const char* kWinTrigger = "win";
    static constexpr const char* kFailTrigger = "fail";
    static constexpr const char* kWinState = "Win";
    /// Seconds of game time a face bubble stays up.
    static constexpr float kBubbleSeconds = 1.6f;
    /// Share of half the board's width that may pass the arena's side.
    static constexpr float kBoardEdgeShare = 0.95f;

    BreakoutPlayerController() : BalanceRider(-4.4f, 15.0f) {}

    /// The board's picture, given one of boardSprites at random when it wakes.
    Ref<SpriteRenderer> board;
    std::vector<const Art*> boardSprites;
    /// The kangaroo, tilted while moving.
    Ref<GameObject> ruvo;
    Ref<Animator> anim;
    /// Shown for 1.6 s on a big series and on a run of lost balls.
    Ref<GameObject> cheerFaceBubble;
    Ref<GameObject> failFaceBubble;

    /// Any body touched the board.
    Event<> BreakoutBallHitBoard;

    /// The board's half travel: W/2 − 0.95 × half the board's width, W the arena's width; 0
    /// without an arena.
    float Reach() const override;
    /// −clamp(v, −1, 1) × Reach().
    float GetPlayerNewX(float v) const;
    /// The board picture's width and height: its size × its object's world scale (both
    /// positive); {0, 0} without a picture.
    Vec2 BoardSize() const;

    /// Fires "win" unless the animator already is in "Win".
    void BrickSmashed();
    /// Fires "fail".
    void BallLost();
    /// Shows the cheer bubble for 1.6 s (a new call starts the 1.6 s again).
    void BigSerieAchieved();
    /// Shows the fail bubble for 1.6 s (a new call starts the 1.6 s again).
    void BigFailureHappened();

    /// The round collider found on the board or among its children at creation.
    const Ref<CircleCollider2D>& circleCollider() const { return circleCollider_; }
    /// Simulated bodies now in the zone above the board.
    std::size_t bodiesInZone() const { return inZone_.size(); }

    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;
    void OnCollisionEnter(GameObject& other) override;

protected:
    void Awake() override;
    void Lean(Vec2 wayToGo, float deltaTime) override;

private:
    void ShowBubble(const Ref<GameObject>& bubble, const char* routine);
    Routine HideAfter(Ref<GameObject> bubble);
    void UpdateCircle();

    static constexpr const char* kCheerBubble = "CheerBubble";
    static constexpr const char* kFailBubble = "FailBubble";

    Ref<CircleCollider2D> circleCollider_;
    std::vector<Ref<GameObject>> inZone_;
};

}  // namespace ruvo
