/*
 * Each LateUpdate looks up the pose for the animator's current state and hands it to Show, which
 * treats position, rotation, scale, alpha and picture as separate parts. A part captures its rest
 * value on its first write, is recomputed from that rest while posed, and gets it back once a pose
 * leaves it out. Disabling takes the same path with no pose, which puts back whatever is held.
 */
#include "presentation/scenery/StatePose.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace ruvo {

void StatePose::SetPose(std::string state, Pose pose) {
    if (state.empty()) {
        engine().log().Warning("StatePose on {}: a pose needs a state name", Name());
        return;
    }
    // The scan keeps state names unique. A replaced pose shows from the next LateUpdate, since the
    // pose is looked up afresh there.
    for (Entry& entry : poses_)
        if (entry.state == state) {
            entry.pose = std::move(pose);
            return;
        }
    // Growing the vector can move its entries, so a pointer from FindPose must not be kept across
    // a call to SetPose.
    poses_.push_back({std::move(state), std::move(pose)});
}

const Pose* StatePose::FindPose(std::string_view state) const {
    for (const Entry& entry : poses_)
        if (entry.state == state) return &entry.pose;
    return nullptr;
}

void StatePose::Awake() {
    if (!animator) animator = gameObject().GetComponent<Animator>();
}

void StatePose::LateUpdate() {
    const Animator* shown = animator.Get();
    const Pose* pose = shown ? FindPose(shown->CurrentState(0)) : nullptr;
    Show(pose, pose ? SecondsInState(*shown) : 0.0f);
}

void StatePose::OnDisable() { Show(nullptr, 0.0f); }

float StatePose::SecondsInState(const Animator& animator) {
    const auto& controller = animator.controller();
    if (!controller || controller->layers.empty()) return 0.0f;
    const std::string& current = animator.CurrentState(0);
    // The state is found by name to learn its length: a normalised time of 0.25 in a state 2 s
    // long gives 0.5 s. A name the layer lacks gives 0.
    for (const AnimatorState& state : controller->layers.front().states) {
        if (state.name != current) continue;
        // A state of no length reads as ended at once: its pose shows its start.
        if (!math::IsFinite(state.length) || state.length <= 0.0f) return 0.0f;
        const float seconds = animator.NormalizedTime(0) * state.length;
        return math::IsFinite(seconds) ? seconds : 0.0f;
    }
    return 0.0f;
}

namespace {

bool HasKeys(const AnimationCurve& curve) { return !curve.keys().empty(); }

bool IsFinite(Quat q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }

// Takes a part's rest the first time a pose writes it; returns `posed`, whether it is written
// this frame.
template <class Held, class Value>
bool Hold(Held& held, bool posed, Value current) {
    if (posed && !held.held) {
        held.held = true;
        held.rest = current;
    }
    return posed;
}

}  // namespace

void StatePose::Show(const Pose* pose, float seconds) {
    Transform& t = transform();

    // The current position is passed in on each call, but Hold keeps it only on the first write.
    // Offsets are added to that rest, not to the last result, so with rest x = 3 and a steady
    // offset of 0.5 the object stays at 3.5 instead of drifting.
    if (Hold(position_, pose && (HasKeys(pose->x) || HasKeys(pose->y)), t.LocalPosition())) {
        const Vec3 at = position_.rest + Vec3(pose->x.Evaluate(seconds), pose->y.Evaluate(seconds), 0.0f);
        if (math::IsFinite(at)) t.SetLocalPosition(at);
    } else if (position_.held) {
        t.SetLocalPosition(position_.rest);
        position_.held = false;
    }

    if (Hold(rotation_, pose && HasKeys(pose->degrees), t.LocalRotation())) {
        const float degrees = pose->degrees.Evaluate(seconds);
        const Quat turned = rotation_.rest * math::Euler({0.0f, 0.0f, degrees});
        if (math::IsFinite(degrees) && IsFinite(turned)) t.SetLocalRotation(turned);
    } else if (rotation_.held) {
        t.SetLocalRotation(rotation_.rest);
        rotation_.held = false;
    }

    if (Hold(scale_, pose && HasKeys(pose->scale), t.LocalScale())) {
        const Vec3 scaled = scale_.rest * pose->scale.Evaluate(seconds);
        if (math::IsFinite(scaled)) t.SetLocalScale(scaled);
    } else if (scale_.held) {
        t.SetLocalScale(scale_.rest);
        scale_.held = false;
    }

    if (pose && HasKeys(pose->alpha))
        ShowAlpha(pose->alpha, seconds);
    else
        RestoreAlpha();

    if (pose && pose->picture)
        ShowPicture(pose->picture);
    else
        RestorePicture();
}

namespace {

// Each of `held` is a part (a sprite renderer or a UI graphic) with its rest colour.
template <class T>
void HoldColours(GameObject& root, std::vector<T>& held) {
    // The list is taken once per hold, so a part added to the hierarchy during it is neither faded
    // nor restored.
    held.clear();
    for (auto* part : root.GetComponentsInChildren<typename T::Part>(true)) held.push_back({part, part->color});
}

template <class T>
void Fade(const std::vector<T>& held, float factor) {
    // Only alpha differs from the rest colour: a rest alpha of 0.8 with factor 0.5 shows 0.4. The
    // whole colour is written, so a tint set elsewhere during the hold is overwritten.
    for (const T& each : held)
        if (auto* part = each.part.Get()) part->color = each.rest.WithAlpha(each.rest.a * factor);
}

template <class T>
void RestoreColours(std::vector<T>& held) {
    for (const T& each : held)
        if (auto* part = each.part.Get()) part->color = each.rest;
    held.clear();
}

}  // namespace

void StatePose::ShowAlpha(const AnimationCurve& curve, float seconds) {
    // The flag, not the lists, marks the hold, so an object with nothing to tint is not searched
    // again each frame.
    if (!alphaHeld_) {
        alphaHeld_ = true;
        HoldColours(gameObject(), tintedSprites_);
        HoldColours(gameObject(), tintedGraphics_);
    }
    const float factor = curve.Evaluate(seconds);
    // Checked before clamping, because std::clamp would pass NaN through.
    if (!math::IsFinite(factor)) return;
    Fade(tintedSprites_, std::clamp(factor, 0.0f, 1.0f));
    Fade(tintedGraphics_, std::clamp(factor, 0.0f, 1.0f));
}

void StatePose::RestoreAlpha() {
    if (!alphaHeld_) return;
    RestoreColours(tintedSprites_);
    RestoreColours(tintedGraphics_);
    alphaHeld_ = false;
}

void StatePose::ShowPicture(const Art* picture) {
    if (!picture_.held) {
        // Looked up at each first write: a renderer added later is found by the next pose.
        SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
        if (!renderer) return;
        pictured_ = renderer;
        // The rest sprite can itself be nullptr, so `held` tells whether there is one to put back.
        // A following pose with another picture keeps this first rest.
        picture_ = {true, renderer->sprite};
    }
    if (SpriteRenderer* renderer = pictured_.Get()) renderer->sprite = picture;
}

void StatePose::RestorePicture() {
    if (!picture_.held) return;
    if (SpriteRenderer* renderer = pictured_.Get()) renderer->sprite = picture_.rest;
    pictured_.Reset();
    picture_ = {};
}

}  // namespace ruvo
