// BreakoutBrick: one brick of the wall. The first contact with an object tagged "Ball" smashes
// it: it reports once through OnSmashed and destroys its object (the ball has already bounced
// off it in that physics step). Needs a solid collider on its object.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/render/Color.h"

namespace ruvo {

class BreakoutBrick : public Component {
public:
    /// The tag of the object that smashes bricks.
    static constexpr const char* kBallTag = "Ball";

    /// Start colour of the break effect played where it was smashed; set with the scene.
    Color breakColor{1.0f, 1.0f, 1.0f, 1.0f};

    /// Raised once, just before the brick's object is destroyed.
    Event<BreakoutBrick&> OnSmashed;

    bool smashed() const { return smashed_; }

    void OnCollisionEnter(GameObject& other) override;

private:
    bool smashed_ = false;
};

}  // namespace ruvo
