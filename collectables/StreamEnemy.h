// StreamEnemy: an enemy of a stream that comes in from the right, on the root of an enemy
// template, moving left to x −30. It hits the player (the object of the name it is given) at
// most once, when its trigger touches him. A game that tells its enemies apart has each hit say
// which one it was by the enemy object's tag; the others' hits carry no tag.
//
// Its moveSpeed is 5 until Initialize. Needs a trigger collider on the same object.
#pragma once

#include <string_view>

#include "collectables/StraightMover.h"
#include "platform/Event.h"

namespace ruvo {

class StreamEnemy : public StraightMover {
public:
    /// (the enemy object's instance id, its tag or "").
    Event<int, std::string_view> OnHitPlayer;

    /// Starts the run at `speed`. A negative or non-finite speed is refused (logged).
    void Initialize(float speed);
    bool canHit() const { return canHit_; }

    void OnTriggerEnter(GameObject& other) override;

protected:
    StreamEnemy(std::string_view playerName, bool hitsSayTheTag);
    bool AtExit(float x) const override { return x <= exitAt; }

private:
    std::string_view playerName_;
    bool hitsSayTheTag_;
    bool canHit_ = true;
};

}  // namespace ruvo
