// SurfEnemy: an enemy on the root of an enemy template. It falls straight down and hits the
// surfer (the object named "surfingkarl") at most once, when its trigger touches him.
//
// Every frame while started: local y moves towards targetY by at most moveSpeed × Δt; at
// targetY it stops and destroys its object. Needs a trigger collider on the same object.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"

namespace ruvo {

class SurfEnemy : public Component {
public:
    /// Local y where it leaves the screen and is destroyed.
    float targetY = -15.0f;

    /// (the enemy object's instance id, tag); the tag is always "" (none).
    Event<int, std::string_view> OnHitPlayer;

    /// Starts the fall at `speed` units per second. A negative or non-finite speed is refused
    /// (logged, nothing changes).
    void Initialize(float speed);

    bool started() const { return started_; }
    /// Units per second; 5 until Initialize.
    float moveSpeed() const { return moveSpeed_; }
    /// It has not hit the surfer yet.
    bool canHit() const { return canHit_; }

    void OnTriggerEnter(GameObject& other) override;

protected:
    void Update() override;

private:
    float moveSpeed_ = 5.0f;
    bool started_ = false;
    bool canHit_ = true;
};

}  // namespace ruvo
