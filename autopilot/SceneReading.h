// Reading a scene as an autopilot plans with it: the components it reads, found once and kept;
// positions and sizes in the frame a player moves in (his parent's), and a round trigger as a
// circle in that frame.
#pragma once

#include <optional>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace ruvo {

/// Whether `c` takes part in the game, as the engine's lookups see it: alive, on an object
/// active in the hierarchy.
inline bool Findable(const Component& c) { return c.IsAlive() && c.gameObject().ActiveInHierarchy(); }

/// A component an autopilot reads before every frame, looked up once instead of every time
/// (a lookup by type tests every component of the scene): the first T in creation order,
/// kept while it lives and looked up again once it is gone, as after a scene load.
template <class T>
class Kept {
public:
    /// The kept T while it is findable, else nullptr.
    T* Get(const Engine& engine) {
        if (!found_.IsAlive()) found_ = engine.FindObjectOfType<T>();
        T* found = found_.Get();
        return found != nullptr && Findable(*found) ? found : nullptr;
    }

private:
    Ref<T> found_;
};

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
