// BalanceRider: a player steered sideways by the balance of the two force platforms, who glides
// towards his target and leans into the way still to go — Surf's surfer and Breakout's board,
// and the runners of the games that glide the same way. Each game gives his reach and his lean.
//
// Every frame: x and y glide towards (targetX, targetY) by clamp(Δt × speed, 0, 1), z kept (a
// target or rate that gives no finite place moves nothing); then Lean gets the way that was
// still to go before the step.
#pragma once

#include <vector>

#include "input/GamePlayer.h"
#include "platform/Math.h"

namespace ruvo {

struct Art;
class SpriteRenderer;
class Transform;

class BalanceRider : public GamePlayer {
public:
    /// Local x he glides to, from the latest forces sample.
    float targetX = 0.0f;
    /// Local y he glides to.
    float targetY;
    /// Follow rate, per second.
    float speed;

    /// Only while acceptInputs: targetX := -v × Reach(), v the left-right balance. A sample
    /// giving no finite target is ignored.
    void MoveByPlatformForces(const PlatformForces& forces) override;
    /// Half his sideways travel: the target spans ±Reach(); 0 without an arena.
    virtual float Reach() const = 0;

protected:
    BalanceRider(float startTargetY, float followRate) : targetY(startTargetY), speed(followRate) {}

    /// After each glide step, with the way that was still to go before it.
    virtual void Lean(Vec2 /*wayToGo*/, float /*deltaTime*/) {}
    /// Turns `leaner` into `wayToGo` (LeanAngles, its roll held within ±|wayToGo.x| ×
    /// `rollPerUnit` degrees) and returns the angles it was given.
    static Vec3 LeanInto(Transform& leaner, Vec2 wayToGo, float deltaTime, float rollPerUnit);
    /// Gives `picture` one of `pictures`, drawn from the engine's random numbers; nothing
    /// without a picture or pictures to choose from.
    void PickPicture(SpriteRenderer* picture, const std::vector<const Art*>& pictures);

    void Update() override;
};

}  // namespace ruvo
