// StraightMover: the run every stream's items and enemies share. Once started, every frame one
// coordinate of its local position (in its parent's frame: the arena's) moves towards exitAt by
// at most moveSpeed × Δt; when it reaches its exit (each kind says what that is) it stops and
// destroys its object. A kind hears every step through Moved.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace ruvo {

class StraightMover : public Component {
public:
    /// The axis it runs along: Y for a stream coming down, X for one coming in from the right.
    enum class Axis { X, Y };

    /// The coordinate on its axis where it leaves the arena and is destroyed.
    float exitAt;

    bool started() const { return started_; }
    /// Units per second; until the run starts, the speed it was made with.
    float moveSpeed() const { return moveSpeed_; }

protected:
    StraightMover(Axis axis, float exit, float idleSpeed) : exitAt(exit), axis_(axis), moveSpeed_(idleSpeed) {}

    /// Starts the run at `speed` units per second. Refuses a negative or non-finite speed
    /// (returns false, nothing changes); the kind says why in its own words.
    bool StartMove(float speed);
    /// Ends the run where it is; the object stays.
    void StopMove() { started_ = false; }
    /// After each step of the run, at local position `position`. It may stop the run or destroy
    /// the object.
    virtual void Moved(Vec3 /*position*/) {}
    /// Whether `coordinate`, just reached on its axis, is the exit. A run from the far side stops
    /// exactly at exitAt (MoveTowards never passes it), so kinds differ only for one placed
    /// beyond it.
    virtual bool AtExit(float coordinate) const = 0;

    void Update() final;

private:
    Axis axis_;
    float moveSpeed_;
    bool started_ = false;
};

}  // namespace ruvo
