// Component: a piece of behaviour attached to a game object. The engine calls its hooks; a
// component overrides the ones it needs. When each runs (see Engine.h for the frame order):
//
//   Awake        once, when its object is first active in the hierarchy — at creation, after
//                the whole template or scene it belongs to has been built
//   OnEnable     each time it becomes enabled with its object active (right after Awake)
//   Start        once, at the next Start point of a frame, before its first FixedUpdate/Update
//   FixedUpdate  every fixed step (kFixedStep of game time), before the physics step
//   Update       every frame, after the fixed steps
//   LateUpdate   every frame, after Update and the routines
//   OnDisable    when disabled, deactivated, or at the end of the frame it was destroyed in
//   OnDestroy    at the end of the frame it was destroyed in, if it ever woke
//
//   OnTriggerEnter/Stay/Exit, OnCollisionEnter: physics reports after each physics step, with
//   the other object; an exit for a destroyed object comes at the end of its frame, before its
//   OnDisable (see platform/physics/Physics.h).
//
// A hook that throws is logged and the frame goes on. Hooks are never called on an object that
// is doomed (Destroy was asked for), nor before Start for the per-step ones.
#pragma once

#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace ruvo {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& Name() const override;

    /// Enabled components receive the per-step hooks while their object is active.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, with its object active in the hierarchy, and alive.
    bool IsActiveAndEnabled() const { return live_; }

    /// Runs `routine` at once up to its first wait; it ends with this component's object
    /// (destroyed or deactivated). Refused (returns 0, logged) while the object is inactive.
    RoutineId StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineId id);
    /// Stops every routine of this component started with this name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(std::string_view name) const;
    /// A delayed call by name: `call` runs after `seconds` of game time unless cancelled.
    RoutineId Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name) { StopRoutine(name); }
    bool IsInvoking(std::string_view name) const { return IsRunning(name); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-step hooks' own bodies only note that they ran: a component whose base body runs
    // does not override the hook, and the engine stops calling it there. An override never
    // calls them.
    virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void Update() { unusedHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerStay(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(GameObject& /*other*/) {}

private:
    friend class Engine;
    friend class GameObject;

    static constexpr unsigned char kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;

    GameObject* owner_ = nullptr;
    unsigned char unusedHooks_ = 0;  // the per-step hooks found not overridden
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;         // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool pendingWake_ = false;  // built inside a template or scene that is not finished yet
};

}  // namespace ruvo
