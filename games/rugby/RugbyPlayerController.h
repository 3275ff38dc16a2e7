// RugbyPlayerController: Ruvo running over the rugby pitch, a balance rider over the arena's
// full width (and height) at rate 6. The configured orientation says which forces steer him:
// sideways (HORIZONTAL, and any orientation it does not know), up and down (VERTICAL), or both.
//
// Every frame, after the glide, the walk animation runs at the speed he moved (units per second;
// 0 while the game is frozen, when it rests on its first frame) and, while more than 0.05 is
// still to go on an axis, he turns with his back to the way (his picture faces down).
#pragma once

#include "entry/GameContext.h"
#include "games/rugby/RugbyGameConfig.h"
#include "games/rugby/RugbyTypes.h"
#include "input/BalanceRider.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
class RugbyMatch;

class RugbyPlayerController : public BalanceRider {
public:
    /// The name the scene gives his object: balls and opponents react to it alone.
    static constexpr const char* kObjectName = "RugbyRuvo";
    /// The animator state of his run.
    static constexpr const char* kRunState = "RugbyRuvo";
    /// Seconds an effect copy lives.
    static constexpr float kEffectSeconds = 0.8f;

    RugbyPlayerController() : BalanceRider(0.0f, 6.0f) {}

    /// Set with the scene.
    Ref<Animator> anim;
    /// What a touch and a catch show where he is: copied under his parent at his place plus the
    /// template's own offset, played, and gone 0.8 s later.
    Template hitEffect;
    Template catchEffect;

    /// His local position before this frame's step.
    Vec3 lastPosition{};

    /// At each match start: keeps the arena and the match, whose configuration gives the
    /// orientation and the sensor's up/down range.
    void Initialize(const GameContext<RugbyTypes>& context);
    /// Only while acceptInputs: targetX = -c1 × W/2 (c1 the balance of first against second),
    /// targetY = c2 × H/2 (c2 the balance of up against down), each only on the axes the
    /// orientation steers; (0, 0) without an arena. A sample giving no finite place is ignored.
    void MoveByPlatformForces(const PlatformForces& forces) override;
    /// W / 2; 0 without an arena.
    float Reach() const override;

    void PlayerHit() { ShowEffect(hitEffect); }
    void PlayerCollected() { ShowEffect(catchEffect); }

    /// The running match's configuration; nullptr before the first Initialize.
    const RugbyGameConfig* config() const;

protected:
    void Update() override;
    void Lean(Vec2 wayToGo, float deltaTime) override;

private:
    void ShowEffect(const Template& effect);

    Ref<RugbyMatch> match_;
};

}  // namespace ruvo
