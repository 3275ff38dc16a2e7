// Engine systems: the hooks through which physics and rendering join the frame loop.
#pragma once

namespace ruvo {

class Engine;
class GameObject;

/// Runs inside every fixed step, after FixedUpdate: synchronises moved objects, steps the
/// simulation by `seconds`, then reports contacts to components. Systems run in the order added;
/// one added during a fixed step first runs in that step.
class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void Step(double seconds) = 0;
    /// Called at once, from Destroy, for each object of the doomed tree — before the end of the
    /// frame, so that a system lets go of it now (a smashed brick collides no more).
    virtual void ObjectDoomed(GameObject& /*object*/) {}
    /// Called at the end of the frame before destroyed objects get OnDisable and are freed (once,
    /// and again before each further round of destruction): the last moment at which others can
    /// be told about them.
    virtual void BeforeFree() {}
};

/// Draws the frame's state; called last in every frame when attached.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(const Engine& engine) = 0;
};

}  // namespace ruvo
