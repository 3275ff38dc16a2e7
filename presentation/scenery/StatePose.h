// StatePose: makes an animator's states visible on the object it sits on. The animator only
// keeps a state and its time; a pose gives, per state name of the animator's first layer,
// curves over the seconds spent in that state for an offset of the local position, a turn about
// z, a uniform scale factor and an alpha multiplier of the object's sprite renderers and UI
// graphics (its own and its descendants'), and a picture for the object's own sprite renderer.
// A UI element reads only the scale: its Transform's local scale scales its rect.
//
// Every LateUpdate in a posed state writes rest ∘ pose for the parts the pose has curves (or a
// picture) for: position = rest + (x, y), rotation = rest × turn about z, scale = rest × factor,
// each renderer's and graphic's colour = its rest colour with alpha × the multiplier (clamped to 0..1), the
// own renderer's sprite = the picture. A part's rest is read the first time a pose writes it and
// put back as soon as the state shown leaves that part alone (an unposed state, or a pose
// without that curve or picture) or the StatePose is disabled. So outside posed states, and for
// the parts a pose leaves out, game code moves, turns, tints and repaints the object freely. A
// part whose value comes out non-finite is not written.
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
#include "platform/ui/Graphic.h"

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
    /// Multiplies the alpha of every sprite renderer and UI graphic of the object and its
    /// descendants.
    AnimationCurve alpha;
    /// Drawn by the object's own sprite renderer for the whole state; nullptr leaves the picture
    /// alone. A scene constant with static storage, like SpriteRenderer::sprite.
    const Art* picture = nullptr;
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

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Entry {
        std::string state;
        Pose pose;
    };
    template <class T>
    struct Tinted {
        using Part = T;
        Ref<T> part;
        Color rest;
    };
    // A part's rest while a pose holds it; has a value only between its first write and its
    // restoring.
    template <class T>
    struct Held {
        bool held = false;
        T rest{};
    };

    // Writes each part `pose` has a curve or picture for at `seconds`, restores the others;
    // nullptr restores every held part.
    void Show(const Pose* pose, float seconds);
    void ShowAlpha(const AnimationCurve& curve, float seconds);
    void RestoreAlpha();
    void ShowPicture(const Art* picture);
    void RestorePicture();
    // Seconds in the current state of layer 0: the normalised time × the state's length.
    static float SecondsInState(const Animator& animator);

    std::vector<Entry> poses_;
    Held<Vec3> position_;
    Held<Quat> rotation_;
    Held<Vec3> scale_;
    bool alphaHeld_ = false;
    // The renderers and graphics and their rest colours while alpha is held.
    std::vector<Tinted<SpriteRenderer>> tintedSprites_;
    std::vector<Tinted<ui::Graphic>> tintedGraphics_;
    Ref<SpriteRenderer> pictured_;  // the own renderer while the picture is held
    Held<const Art*> picture_;
};

}  // namespace ruvo
