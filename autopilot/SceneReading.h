// Reading a scene as an autopilot plans with it: positions and sizes in the frame a player moves
// in (his parent's), and a round trigger as a circle in that frame.
#pragma once

#include <optional>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace ruvo {

/// The frame of a parent transform (the world's with none), in which its children move.
class ParentFrame {
public:
    explicit ParentFrame(const Transform* parent) : parent_(parent) {}

    /// `t`'s position in this frame; a direct child's local position as it is.
    Vec3 PositionOf(const Transform& t) const;
    /// How many of the frame's units one of `t`'s own units is, along x and y; rotations are
    /// not undone.
    Vec2 ScaleOf(const Transform& t) const;

private:
    const Transform* parent_;
};

/// A circle in a ParentFrame.
struct Circle {
    Vec2 centre{0.0f};
    float radius = 0.0f;
};

/// `object`'s CircleCollider2D in `frame`, its radius grown by the larger of the x and y
/// scales as the physics does; none without one that is active and enabled. The object must
/// not turn in the frame.
std::optional<Circle> TriggerCircle(const ParentFrame& frame, const GameObject& object);

}  // namespace ruvo
