// MemoryPlayerController: the Memory cursor. The side forces of the two platforms move it left
// and right over the arena, the up/down forces up and down; it glides to that place, and its
// gauge (cursorFx) shows how long it has rested on a card.
//
// Every frame: x and y glide towards (targetX, targetY) by clamp(Δt × speed, 0, 1); z stays.
// Input is taken only while the base's acceptInputs is true.
#pragma once

#include "entry/GameContext.h"
#include "games/memory/MemoryGameConfig.h"
#include "games/memory/MemoryTypes.h"
#include "input/GamePlayer.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
class MemoryCursorFxHandler;

class MemoryPlayerController : public GamePlayer {
public:
    /// The tag the scene gives the cursor's object: cards react to objects with it.
    static constexpr const char* kTag = "Player";

    /// Local x and y it glides to, in the arena's frame (origin at its centre).
    float targetX = 0.0f;
    float targetY = 0.0f;
    /// Follow rate, per second.
    float speed = 16.0f;

    /// Set with the scene.
    Ref<Animator> anim;
    /// Set with the scene: the hover gauge.
    Ref<MemoryCursorFxHandler> cursorFx;

    /// At each match start: keeps the arena and the match, whose configuration's
    /// platformSensorType sets the up/down range.
    void Initialize(const GameContext<MemoryTypes>& context);
    /// Only while acceptInputs: targetX = -c1 × W/2 with c1 the balance of first against second
    /// (range 1), targetY = c2 × H/2 with c2 the balance of up against down (range 0.5 for
    /// plates, 0.3 for prisms), W × H the arena; (0, 0) without an arena. A sample giving no
    /// finite target is ignored.
    void MoveByPlatformForces(const PlatformForces& forces) override;
    /// Starts the gauge: full after `fullScaleDuration` seconds.
    void StartCursorScaleUp(float fullScaleDuration);
    /// Empties the gauge.
    void ResetCursorScale();

    /// The running match's configuration; nullptr before the first Initialize.
    const MemoryGameConfig* config() const;

protected:
    void Update() override;

private:
    Ref<MemoryMatch> match_;
};

}  // namespace ruvo
