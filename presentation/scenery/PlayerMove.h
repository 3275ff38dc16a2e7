// PlayerMove: a demo runner — walks along its own forward axis, starts over at z = 0 once it
// has passed the end line, and jumps (animator trigger "jump") on a touch or the space key.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;

class PlayerMove : public Component {
public:
    /// World units per second.
    float speed = 0.1f;
    Ref<GameObject> endLine;
    Ref<Animator> anim;

    static constexpr const char* kJump = "jump";

protected:
    void Update() override;
};

}  // namespace ruvo
