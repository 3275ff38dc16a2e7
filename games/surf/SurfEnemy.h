// SurfEnemy: an enemy on the root of an enemy template. It falls straight down to local y -15
// (see StraightMover) and hits the surfer (the object named "surfingkarl") at most once, when
// its trigger touches him.
//
// Its moveSpeed is 5 until Initialize. Needs a trigger collider on the same object.
#pragma once

#include <string_view>

#include "collectables/StraightMover.h"
#include "platform/Event.h"

namespace ruvo {

class SurfEnemy : public StraightMover {
public:
    SurfEnemy() : StraightMover(Axis::Y, -15.0f, 5.0f) {}

    /// (the enemy object's instance id, tag); the tag is always "" (none).
    Event<int, std::string_view> OnHitPlayer;

    /// Starts the fall at `speed` units per second. A negative or non-finite speed is refused
    /// (logged, nothing changes).
    void Initialize(float speed);

    /// It has not hit the surfer yet.
    bool canHit() const { return canHit_; }

    void OnTriggerEnter(GameObject& other) override;

protected:
    // An enemy placed below its exit climbs up to it before it goes.
    bool AtExit(float y) const override { return y == exitAt; }

private:
    bool canHit_ = true;
};

}  // namespace ruvo
