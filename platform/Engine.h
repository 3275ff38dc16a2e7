// Engine: one module's whole world — time, random numbers, the log, scenes and their objects,
// routines, systems and the host link. Nothing is static: two engines never share state.
//
// One thread. Frame(realSeconds) runs one frame, in this order:
//   1. Clock: real step r = min(realSeconds, 1/3 s); game step g = r × time scale.
//   2. Start for every enabled component that has not started (creation order).
//   3. While the fixed clock + kFixedStep ≤ game time: advance the fixed clock; FixedUpdate
//      (creation order); each FixedStepSystem (physics: sync, step, contact reports); then the
//      routines waiting for a fixed step. Inside, "the current game time" is the fixed clock.
//   4. Update (creation order).
//   5. Routines waiting for a frame, and those waiting seconds whose moment has come (not while
//      game time stands still).
//   6. LateUpdate.
//   7. End of frame: objects whose DestroyAfter moment has come are destroyed; each system's
//      BeforeFree (physics tells the partners of destroyed objects that they left); destroyed
//      objects get OnDisable, then OnDestroy, their handles empty, and they are freed; then a
//      pending scene load replaces the game scene and is announced.
//   8. Render, when a renderer is attached; then this frame's input (key presses, touches)
//      is forgotten.
// Inbound calls made while a frame or another call runs are queued and run, in order, as soon
// as the outermost one returns; past kMaxQueuedCalls waiting, a call is refused (QueueFull).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/HostBridge.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Systems.h"
#include "platform/Time.h"
#include "platform/audio/AudioMixer.h"

namespace ruvo {

struct EngineOptions {
    std::uint32_t seed = 5489u;
};

/// What became of an inbound call.
struct CallResult {
    enum class Outcome { Handled, Queued, QueueFull, NoSuchObject, NoSuchMethod, Failed };
    Outcome outcome = Outcome::Handled;
    /// The error text the call raised (Failed), or why it was refused (QueueFull).
    std::string error;

    bool Ok() const { return outcome == Outcome::Handled || outcome == Outcome::Queued; }
};

/// "handled", "queued", "queue full", "no such object", "no such method" or "failed".
std::string_view OutcomeName(CallResult::Outcome outcome);

class Engine {
public:
    /// The most calls that wait at once for a frame or call to return. A host that answers every
    /// message with calls would otherwise grow the queue without end, and with it the frame
    /// that drains it; past this a call is refused, with one log line per draining.
    static constexpr std::size_t kMaxQueuedCalls = 1024;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of `realSeconds` (negative or non-finite counts as 0). Refused (logged)
    /// when called from inside a frame, a call or a template's build.
    void Frame(double realSeconds);

    // ---- Host link ------------------------------------------------------------------------

    /// Calls `method` on the first active object named `object` (game scene first); NoSuchMethod
    /// when none of that object's host components publishes it. While a frame or call runs it
    /// is queued instead (Queued), or refused when kMaxQueuedCalls wait already (QueueFull).
    CallResult Call(std::string_view object, std::string_view method,
                    std::optional<std::string_view> argument = std::nullopt);
    /// Outbound messages go to `bridge`; with none attached they are dropped.
    void AttachBridge(std::shared_ptr<HostBridge> bridge) { bridge_ = std::move(bridge); }
    bool HasBridge() const { return bridge_ != nullptr; }
    /// Sends one message through the bridge; a bridge failure is thrown to the caller.
    void SendToHost(std::string_view message);

    // ---- Objects --------------------------------------------------------------------------

    /// A new empty object under `parent` (nullptr: the root of the active scene). Under a doomed
    /// parent it is born doomed, outside the tree.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Clones `from` under `parent`; the new objects wake once the whole tree is built.
    GameObject& Instantiate(const Template& from, Transform* parent = nullptr);
    /// Dooms the object and its children at once; they are freed at the end of the frame. Each
    /// system hears of every doomed object at once (FixedStepSystem::ObjectDoomed).
    void Destroy(GameObject& object);
    /// Destroys the object `seconds` of game time from now (at the end of the first frame whose
    /// game time has reached that moment), whether or not it is active then; nothing if it is
    /// gone by then. A non-finite or negative delay counts as 0.
    void DestroyAfter(GameObject& object, float seconds);
    /// Moves the object's root into the scene that survives scene loads.
    void MarkPersistent(GameObject& object);

    /// The first active, alive object with this name (game scene first), or nullptr.
    GameObject* FindObject(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    /// Components of type T on active, alive objects, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (const TypeIndex::Member& m : IndexOf(&AsType<T>).members)
            if (Findable(*m.component)) return static_cast<T*>(m.asType);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const TypeIndex::Member& m : IndexOf(&AsType<T>).members)
            if (Findable(*m.component)) found.push_back(static_cast<T*>(m.asType));
        return found;
    }

    // ---- Scenes ---------------------------------------------------------------------------

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
    /// Asks for `name` to replace the game scene at the end of the frame (the last request
    /// wins). Unknown names are refused (returns false, logged).
    bool LoadScene(std::string_view name);
    Scene& ActiveScene() const { return *active_; }
    Scene& PersistentScene() const { return *persistent_; }
    /// Raised once after each load, with the new scene.
    Event<Scene&> OnSceneLoaded;

    // ---- Services -------------------------------------------------------------------------

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    const Log& log() const { return log_; }
    RoutineScheduler& routines() { return routines_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    /// This frame's key presses and touches; cleared at the end of every frame.
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    AudioMixer& audioMixer() { return mixer_; }
    const AudioMixer& audioMixer() const { return mixer_; }

    template <class S>
    S& AddSystem(std::unique_ptr<S> system) {
        S& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }
    template <class S>
    S* FindSystem() const {
        for (const auto& s : systems_)
            if (auto* found = dynamic_cast<S*>(s.get())) return found;
        return nullptr;
    }
    void AttachRenderer(std::unique_ptr<FrameRenderer> renderer) { renderer_ = std::move(renderer); }

    /// Logs a failure of `where` ("Update", "routine", ...) in `who`.
    void ReportFailure(const Object& who, const char* where, std::string_view what) const;

private:
    friend class Component;
    friend class GameObject;

    struct QueuedCall {
        std::string object, method;
        std::optional<std::string> argument;
    };
    class Busy;

    // The live components of one type, in creation order, for the lookups by type: collected at
    // the first lookup of the type, then kept as components are added and freed.
    using TypeCast = void* (*)(Component*);
    template <class T>
    static void* AsType(Component* c) {
        return dynamic_cast<T*>(c);
    }
    struct TypeIndex {
        struct Member {
            Component* component;
            void* asType;  // the component as the type's pointer
        };
        TypeCast cast;  // tells the type apart: one per type in a program, or a few equal ones
        std::vector<Member> members;
    };
    const TypeIndex& IndexOf(TypeCast cast) const;

    static bool Findable(const Component& c);
    void AttachComponent(GameObject& owner, std::unique_ptr<Component> component);
    void Refresh(Component& component);
    void RefreshTree(GameObject& object);
    void MoveTree(GameObject& root, Scene& to);
    // Runs `build`; components added meanwhile wake when the outermost build is done.
    void Building(const std::function<void()>& build);
    void WakePending();
    void RunStart();
    // Calls `hook` on the started, live components of `list`, then drops from it those that
    // turned out not to override it (`bit`).
    void RunHook(std::vector<Component*>& list, void (Component::*hook)(), unsigned char bit, const char* where);
    void DestroyTimedOut();
    void DestroyDoomed();
    void SystemsBeforeFree();
    // Marks the object and its components dead and ends their routines.
    void Bury(GameObject& object);
    // Frees the routine frames of the dead and drops them from the update order.
    void ForgetTheDead();
    void PerformLoad();
    void DrainQueue();

    Log log_;
    Time time_;
    Random random_;
    Screen screen_;
    Input input_;
    AudioMixer mixer_;
    std::vector<std::unique_ptr<FixedStepSystem>> systems_;  // before the scenes: outlive the components
    std::unique_ptr<FrameRenderer> renderer_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    RoutineScheduler routines_{time_};  // after the scenes: routine frames go first
    std::shared_ptr<HostBridge> bridge_;

    std::vector<Component*> order_;        // every live component, in creation order
    mutable std::vector<TypeIndex> typeIndexes_;
    // In creation order too: those yet to start, and those that may override each per-step hook
    // (every component until its hook's base body has run once).
    std::vector<Component*> unstarted_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> pendingWake_;  // built inside an unfinished template or scene
    std::vector<GameObject*> doomed_;      // roots whose destruction was asked for
    struct TimedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;  // in the order asked for
    std::optional<std::string> pendingLoad_;
    std::deque<QueuedCall> queued_;
    std::size_t refusedCalls_ = 0;  // since the last draining; the first one's name is kept
    std::string firstRefused_;
    int buildDepth_ = 0;
    int busy_ = 0;
    bool draining_ = false;
    int nextInstanceId_ = 1;
};

}  // namespace ruvo
