// StatePose: makes an animator's states visible on the object it sits on. The animator only
// keeps a state and its time; a pose gives, per state name of the animator's first layer,
// curves over the seconds spent in that state for an offset of the local position, a turn about
// z, a uniform scale factor and an alpha multiplier of the object's sprite renderers (its own
// and its descendants').
//
// The object's rest is read at the moment a posed state is entered from an unposed one, and put
// back when an unposed state follows (or the pose is disabled). In between, every LateUpdate
// writes rest ∘ pose: position = rest + (x, y), rotation = rest × turn about z, scale = rest ×
// factor, each renderer's colour = its rest colour with alpha × the multiplier (clamped 0..1).
// Only the parts a pose has curves for are written, so outside its states, and for the parts a
// pose leaves out, game code moves, turns and tints the object freely. A part whose value is
// not finite is not written that frame.
//
// The animator steps in its own LateUpdate, and LateUpdate runs in creation order: a StatePose
// added after its animator (the usual order, on the same object) shows the state of this frame;
// one created before it shows the state one frame late.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

/// How an object looks over one animator state, each curve over the seconds since the state was
/// entered. A curve without keys leaves that part of the object alone.
struct Pose {
    /// Offset of the local position, world units in the parent's frame.
    AnimationCurve x;
    AnimationCurve y;
    /// Turn about z, degrees counter-clockwise, after the rest rotation.
    AnimationCurve degrees;
    /// Factor on the rest scale, all three axes.
    AnimationCurve scale;
    /// Multiplies the alpha of every sprite renderer of the object and its descendants.
    AnimationCurve alpha;
};

class StatePose : public Component {
public:
    /// The animator whose layer 0 is shown; empty: the first one on this object, looked up when
    /// the pose wakes.
    Ref<Animator> animator;

    /// Sets (or replaces) the pose of the state named `state`; an empty name is refused (logged).
    void SetPose(std::string state, Pose pose);
    /// The pose of `state`, or nullptr.
    const Pose* FindPose(std::string_view state) const;

    /// Whether a posed state is being shown (a rest is held).
    bool Posing() const { return posing_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Entry {
        std::string state;
        Pose pose;
    };
    struct Tinted {
        Ref<SpriteRenderer> renderer;
        Color rest;
    };
    // Which parts have been written since the rest was taken, so a later pose that leaves one
    // out puts it back and the end of posing restores just those.
    struct Touched {
        bool position = false, rotation = false, scale = false, alpha = false;
    };

    void TakeRest();
    void Apply(const Pose& pose, float seconds);
    void Restore();
    // Seconds in the current state of layer 0: the normalised time × the state's length.
    float SecondsInState(const Animator& animator) const;

    std::vector<Entry> poses_;
    bool posing_ = false;
    Vec3 restPosition_{0.0f};
    Quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 restScale_{1.0f};
    std::vector<Tinted> tinted_;
    Touched touched_;
};

}  // namespace ruvo
