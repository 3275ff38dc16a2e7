// BreakoutRuvoPose: shows Ruvo's picture for the state his animator is in — arms up while it
// plays "Win", drooping while it plays "Fail", standing otherwise. The animator's states carry
// no pictures of their own, so this reads the state every frame after the animator has stepped
// (LateUpdate; it must be added after the Animator on the same object).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

struct Art;
class Animator;
class SpriteRenderer;

class BreakoutRuvoPose : public Component {
public:
    /// The animator state of a lost ball (a win is BreakoutPlayerController::kWinState).
    static constexpr const char* kFailState = "Fail";

    /// Set with the scene; a missing picture leaves the sprite as it is.
    const Art* standing = nullptr;
    const Art* cheering = nullptr;
    const Art* sad = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<Animator> animator_;
    Ref<SpriteRenderer> picture_;
};

}  // namespace ruvo
