// FallingObject: the fall Surf's items and enemies share. Once started, every frame its local y
// moves towards targetY by at most moveSpeed × Δt; when it reaches the bottom (each kind says
// what that is) it stops and destroys its object. A kind hears every step through Moved.
#pragma once

#include "platform/Component.h"

namespace ruvo {

class FallingObject : public Component {
public:
    /// Local y where it leaves the screen and is destroyed.
    float targetY;

    bool started() const { return started_; }
    /// Units per second; until the fall starts, the speed it was made with.
    float moveSpeed() const { return moveSpeed_; }

protected:
    FallingObject(float bottomY, float idleSpeed) : targetY(bottomY), moveSpeed_(idleSpeed) {}

    /// Starts the fall at `speed` units per second. Refuses a negative or non-finite speed
    /// (returns false, nothing changes); the kind says why in its own words.
    bool StartFall(float speed);
    /// Ends the fall where it is; the object stays.
    void StopFall() { started_ = false; }
    /// After each step of the fall, at local y `y`. It may stop the fall or destroy the object.
    virtual void Moved(float /*y*/) {}
    /// Whether local y `y`, just reached, is the bottom. A fall from above stops exactly at
    /// targetY (MoveTowards never passes it), so kinds differ only for one placed below it.
    virtual bool AtBottom(float y) const = 0;

    void Update() final;

private:
    float moveSpeed_;
    bool started_ = false;
};

}  // namespace ruvo
