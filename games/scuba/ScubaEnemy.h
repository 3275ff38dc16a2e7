// ScubaEnemy: a sea enemy on the root of an enemy template, swimming left to x −30. It hits
// Ruvo (the object named "scubakarl") at most once, when its trigger touches him, and says
// which enemy it is by its object's tag (the electric jellyfish's is "ElectroJellyfish").
//
// Its moveSpeed is 5 until Initialize. Needs a trigger collider on the same object.
#pragma once

#include <string_view>

#include "collectables/StraightMover.h"
#include "platform/Event.h"

namespace ruvo {

class ScubaEnemy : public StraightMover {
public:
    ScubaEnemy() : StraightMover(Axis::X, -30.0f, 5.0f) {}

    /// (the enemy object's instance id, its tag).
    Event<int, std::string_view> OnHitPlayer;

    /// Starts the run at `speed`. A negative or non-finite speed is refused (logged).
    void Initialize(float speed);
    bool canHit() const { return canHit_; }

    void OnTriggerEnter(GameObject& other) override;

protected:
    bool AtExit(float x) const override { return x <= exitAt; }

private:
    bool canHit_ = true;
};

}  // namespace ruvo
