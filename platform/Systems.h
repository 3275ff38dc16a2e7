// Engine systems: the hooks through which physics and rendering join the frame loop.
#pragma once

namespace ruvo {

class Engine;

/// Runs inside every fixed step, after FixedUpdate: synchronises moved objects, steps the
/// simulation by `seconds`, then reports contacts to components. Systems run in the order added.
class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void Step(double seconds) = 0;
};

/// Draws the frame's state; called last in every frame when attached.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(const Engine& engine) = 0;
};

}  // namespace ruvo
