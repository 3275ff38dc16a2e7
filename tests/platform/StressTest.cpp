// Randomised, seeded scenarios: Chaos components do random things to the world from inside every
// hook, routine, event handler and host call, and check the lifecycle rules as they go. Crashes
// and use-after-free show up under the sanitizers; broken rules are collected as violations and
// reported at the end of each run. Everything is driven by one ruvo::Random per run, so a seed
// reproduces its run exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Probe.h"
#include "platform/HostObject.h"

namespace ruvo::testing {
namespace {

// ---- What a run did -----------------------------------------------------------------------

enum Op : int {
    // These values index both Counts and kOpNames, so a new entry needs its name at the same place
    // in that table.
    kObjectsMade,
    kObjectsFreed,
    kCreate,
    kCreateChild,
    kInstantiate,
    kBuildFailure,
    kAddComponent,
    kDestroy,
    kDestroySelf,
    kDestroyParent,
    kSetActive,
    kSetEnabled,
    kSetParent,
    kSetParentRefused,
    kStartRoutine,
    kRoutineResume,
    kStop,
    kInvoke,
    kInvokeCall,
    kCancelInvoke,
    kSubscribe,
    kUnsubscribe,
    kRaise,
    kHandler,
    kTimeScale,
    kLoadScene,
    kSceneLoaded,
    kPersistent,
    kCall,
    kHostMethod,
    kNestedFrame,
    kFind,
    kTransform,
    kThrow,
    kUndo,
    kHooks,
    // Must stay last: as the number of entries before it, it sizes both arrays.
    kOpCount
};

// Two names a row, in the order of Op. A surplus name fails to compile, but a forgotten one leaves
// a null pointer at the end, which the report would then append to a string.
constexpr std::array<const char*, kOpCount> kOpNames = {
    "objects made",   "objects freed",
    "CreateObject",   "CreateObject (child)",
    "Instantiate",    "build failure",
    "AddComponent",   "Destroy",
    "Destroy (self)", "Destroy (parent)",
    "SetActive",      "SetEnabled",
    "SetParent",      "SetParent refused",
    "StartRoutine",   "routine resume",
    "StopRoutine",    "Invoke",
    "invoked call",   "CancelInvoke",
    "Subscribe",      "Unsubscribe",
    "Raise",          "event handler",
    "SetTimeScale",   "LoadScene",
    "scene loaded",   "MarkPersistent",
    "engine.Call",    "host method",
    "nested Frame",   "Find",
    "transform",      "throw",
    "undo",           "hooks run",
};

using Counts = std::array<long, kOpCount>;

// Runs from no time at all, through a step shorter than the fixed step, to lengths that need many
// fixed steps or are subject to the engine's limit; Run applies the same limit when it predicts
// the game step.
constexpr std::array<double, 7> kRealSteps = {0.0, 0.001, 0.016, 0.02, 0.05, 0.4, 1.0};
// Zero is listed twice to be drawn more often, as a wait that is due at once is the sharpest case
// for the rule that game time must move first.
constexpr std::array<float, 7> kWaits = {0.0f, 0.0f, 0.001f, 0.02f, 0.05f, 0.3f, 1.0f};
// Few names for many objects, so lookups meet several of one name, some of them inactive or
// doomed. An object that Act happens to name Host gets a Host component too.
constexpr std::array<const char*, 5> kNames = {"n0", "n1", "n2", "n3", "Host"};
// Looked at before a creation begins, so a template with children or a scene build can still carry
// the total past it.
constexpr int kCrowd = 150;  // no creating above this many objects

struct World;
class Chaos;

// One started routine as the test knows it: which stops should have ended it.
struct Ticket {
    // Stays 0 until the start has been accepted and its id returned.
    RoutineId id = 0;
    std::string name;
    // Compared with other pointers and not followed, so it may outlast the component.
    const Component* owner = nullptr;
    // Set by MarkStopped after a stop or cancel, and read by Wander or Invoked: code that runs
    // with it set ran when it should not have.
    bool stopped = false;
};

// ---- Chaos: a component that does random things and checks the rules on itself -------------

class Chaos : public Component {
public:
    Chaos(World& world, bool spawner) : w(world), spawner_(spawner) {}
    ~Chaos() override;

    void OnHub(int serial);
    void OnLoaded(Scene& scene);

    World& w;
    // What the component has seen of its own life. sawEnable goes back to false in OnDisable and
    // so means "enabled now"; the other three stay set, which lets Enter notice a second Awake or
    // Start.
    bool sawAwake = false, sawEnable = false, sawStart = false, sawDestroy = false;
    int deactivations = 0;  // OnDisable calls that came with the object inactive
    int inHook = 0;         // hooks of this component on the stack
    std::string label;
    // The newest eight ids, some perhaps of routines that have ended, so stops by id also meet
    // stale ones.
    std::vector<RoutineId> ids;
    std::vector<int> heard;  // serials of the raises this handler heard

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Hook { Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy };
    static const char* HookName(Hook hook);
    void Enter(Hook hook);
    void Fail(Hook hook, std::string_view what);
    void Maybe(int permille);
    bool spawner_;
};

class Host : public HostObject {
public:
    explicit Host(World& world) : w(world) {}
    void Poke(std::string_view argument);
    void Boom();
    std::span<const HostMethod> HostMethods() const override;
    World& w;
};

// The names that engine.Call looks up. The table has static storage, so the span returned below
// stays valid however long the engine holds it.
constexpr HostMethod kHostMethods[] = {{"poke", HostCall<&Host::Poke>}, {"boom", HostCall<&Host::Boom>}};
std::span<const HostMethod> Host::HostMethods() const { return kHostMethods; }

// ---- The shared context of one run --------------------------------------------------------

struct World {
    struct Seen {
        Ref<GameObject> ref;
        // Kept beside the handle because the object cannot be asked for its id once it is freed,
        // and the deadline has to be found by it.
        int id = 0;
    };

    explicit World(std::uint32_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Run(int frames);
    void Act(Chaos* self, bool mayThrow);
    void Undo(Chaos& c);
    void Violation(std::string what);
    void Register(GameObject& object);
    Chaos& AddChaos(GameObject& object, bool spawner = false);
    bool Crowded() const;
    GameObject* PickObject();
    GameObject* PickNear(Chaos* self);
    Chaos* PickChaos();
    std::string PickName() {
        return kNames[static_cast<std::size_t>(rng.Range(static_cast<int>(kNames.size())))];
    }
    float PickWait() { return kWaits[static_cast<std::size_t>(rng.Range(static_cast<int>(kWaits.size())))]; }
    void NoteDoomed(GameObject& object);
    void BuildScene(Engine& e, int count);
    void StartWander(Chaos& target);
    void StartInvoke(Chaos& target);
    void Invoked(const Ref<Chaos>& self, const Ticket& ticket);
    void MarkStopped(const Component* owner, const std::string* name, RoutineId id);
    void CheckFind(std::string_view name);
    void CheckAfterFrame();
    void TearDown();

    Random rng;
    Counts ops{};
    std::vector<std::string> violations;  // the first few
    long violationCount = 0;
    std::vector<Seen> seen;       // handles to every object made that has not read empty yet
    std::vector<Seen> graveyard;  // handles that read empty: they must stay so
    std::vector<Ref<Chaos>> chaos;
    std::unordered_map<int, std::int64_t> deadlines;  // object id → frame after which it must be gone
    std::vector<std::weak_ptr<Ticket>> tickets;
    std::vector<Template> templates;  // Crate, Nest, Spawner, Faulty
    Event<int> hub;
    int raiseSerial = 0;
    bool main = false;          // inside Start/FixedUpdate/Update/LateUpdate or a routine resume
    bool inFrame = false;       // inside engine.Frame (the engine is busy)
    bool teardown = false;      // the engine is being destroyed
    bool fallbackSeen = false;  // a scene close freed objects without their hooks (logged)
    double frameStep = 0.0;     // the game step the running frame must have, from its start
    // How deep Act, hub raises and host methods are nested now. Act stops at four and raises at
    // two, without which hooks that act and actions that run hooks could recurse without end;
    // hostDepth also tells that the engine is busy outside a frame.
    int depth = 0, raiseDepth = 0, hostDepth = 0;
    long refusedFrameLines = 0;
    std::unique_ptr<Engine> engine;  // last: it goes first, while the rest still exists
};

// Restores a value when the scope ends (also when an exception passes).
template <class T>
class Scoped {
public:
    // Remembers the value found, not a default, so nested scopes unwind properly: an inner depth
    // of 2 goes back to 1, not to 0.
    Scoped(T& target, T value) : target_(target), saved_(target) { target_ = value; }
    ~Scoped() { target_ = saved_; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& target_;
    T saved_;
};

// ---- Routines -----------------------------------------------------------------------------

Routine Wander(World& w, Ref<Chaos> self, std::shared_ptr<Ticket> ticket, int deactivations, int steps) {
    for (int i = 0; i < steps; ++i) {
        const Time& time = w.engine->time();
        const int kind = w.rng.Range(3);
        // Noted before the wait, since both counters have moved on by the time the routine resumes
        // and the checks below compare with where it began.
        const std::int64_t frame = time.FrameCount();
        const std::int64_t step = time.FixedStepCount();
        double until = 0.0;
        if (kind == 0) {
            const float wait = w.PickWait();
            // Worked out with Time::ToSeconds, as the float must count as its decimal value: 0.4f
            // means 0.4 s and not the slightly larger number it widens to.
            until = time.Now() + Time::ToSeconds(wait);
            co_await Seconds(wait);
        } else if (kind == 1) {
            co_await NextFrame{};
        } else {
            co_await NextFixedStep{};
        }
        ++w.ops[kRoutineResume];
        // Comes first, because the checks after it use the owner. A doomed owner ends the routine
        // here, with the violation already recorded.
        if (!self.IsAlive()) {
            w.Violation("a routine resumed after its owner was doomed");
            co_return;
        }
        Chaos& owner = *self.Get();
        if (ticket->stopped) w.Violation("a routine resumed after it was stopped");
        if (!owner.gameObject().ActiveInHierarchy())
            w.Violation("a routine resumed while its object is inactive");
        // The object may have been switched off and on again during the wait. It then looks
        // active, and just the changed count shows that the routine should have ended.
        if (owner.deactivations != deactivations)
            w.Violation("a routine resumed after its object was deactivated");
        const Time& t = w.engine->time();
        if (kind == 0) {
            if (t.InFixedStep()) w.Violation("a seconds wait resumed inside a fixed step");
            if (!t.Reached(until)) w.Violation("a seconds wait resumed before its moment");
            // Even a wait of 0 s needs game time to move, so a resumption with the time scale at 0
            // breaks the rule.
            if (t.DeltaTime() <= 0.0f)
                w.Violation("a seconds wait resumed in a frame where game time stood still");
        } else if (kind == 1) {
            if (t.InFixedStep()) w.Violation("a frame wait resumed inside a fixed step");
            // Holds for starts inside and between frames: begun with the count at 5, whether in
            // frame 5 or after it, the wait ends in frame 6.
            if (t.FrameCount() != frame + 1) w.Violation("a frame wait did not resume in the next frame");
        } else {
            if (!t.InFixedStep()) w.Violation("a fixed-step wait resumed outside a fixed step");
            if (t.FixedStepCount() != step + 1)
                w.Violation("a fixed-step wait did not resume after the next step");
        }
        {
            // Closed before the loop reaches the next co_await. A scope held across a wait would
            // leave main set after the routine has suspended, and deadlines and hook checks made
            // meanwhile would be wrong.
            const Scoped<bool> stage(w.main, true);
            if (w.rng.Range(100) < 25) w.Act(&owner, true);
            if (w.rng.Range(100) == 0) {
                ++w.ops[kThrow];
                // Leaves the coroutine through the engine, which must log it, end this routine and
                // carry on with the frame.
                throw std::runtime_error("a routine fails on purpose");
            }
        }
    }
}

// ---- World --------------------------------------------------------------------------------

World::World(std::uint32_t seed) : rng(seed), engine(std::make_unique<Engine>(EngineOptions{seed})) {
    // The log is the one sign of two events: a scene close that gave up on hooks, and a refused
    // nested Frame, whose lines are later matched against the number of attempts.
    engine->log().SetSink([this](LogLevel, std::string_view line) {
        if (line.find("objects kept appearing") != std::string_view::npos) fallbackSeen = true;
        if (line.find("Frame asked for while") != std::string_view::npos) ++refusedFrameLines;
    });
    // The order of the templates matters: Nest copies templates[0], and a spawner's Awake draws
    // from the first two. The builders run much later and reach the world through this.
    templates.push_back({"Crate", [this](GameObject& root) {
                             // Registered before anything else, so the object is tracked even if a
                             // later step dooms it or throws.
                             Register(root);
                             AddChaos(root);
                             for (int k = rng.Range(3); k > 0; --k) {
                                 GameObject& child = root.engine().CreateObject(PickName(), &root.transform());
                                 Register(child);
                                 AddChaos(child);
                                 if (rng.Range(5) == 0) child.SetActive(false);
                             }
                         }});
    templates.push_back({"Nest", [this](GameObject& root) {
                             Register(root);
                             AddChaos(root);
                             root.engine().Instantiate(templates[0], &root.transform());
                             if (rng.Range(2) == 0) {
                                 GameObject& child = root.engine().CreateObject(PickName(), &root.transform());
                                 Register(child);
                             }
                         }});
    templates.push_back({"Spawner", [this](GameObject& root) {
                             Register(root);
                             AddChaos(root, true);  // its Awake instantiates another template
                         }});
    templates.push_back({"Faulty", [this](GameObject& root) {
                             Register(root);
                             AddChaos(root);
                             // Thrown after the root has got its Chaos, so the engine must clean
                             // up a copy whose component may already have woken and acted.
                             if (rng.Range(3) == 0) throw std::runtime_error("a template fails on purpose");
                         }});
    engine->RegisterScene("A", [this](Engine& e) { BuildScene(e, 4); });
    engine->RegisterScene("B", [this](Engine& e) {
        BuildScene(e, 6);
        // Thrown once the objects exist, so the engine goes on with a scene whose builder failed.
        if (rng.Range(6) == 0) throw std::runtime_error("scene B fails on purpose");
    });

    GameObject& host = engine->CreateObject("Host");
    Register(host);
    host.AddComponent<Host>(*this);
    AddChaos(host);
    // Kept across scene loads so that host calls usually find someone. It can still be destroyed,
    // and Run then makes another now and then.
    engine->MarkPersistent(host);
    for (int i = 0; i < 5; ++i) {
        GameObject& o = engine->CreateObject(PickName());
        Register(o);
        AddChaos(o);
    }
    // Just a request: the scene is built at the end of the first frame, and the objects made above
    // live through that frame.
    engine->LoadScene("A");
}

World::~World() { TearDown(); }

void World::TearDown() {
    // RunScenario calls this and the destructor does again; the second call finds no engine and
    // leaves.
    if (!engine) return;
    // Set before the engine goes, because the components' destructors run inside reset and must
    // not complain about hooks that teardown does not owe them.
    teardown = true;
    engine.reset();
    // The handles outlive the engine here, so this also checks that reading one needs nothing the
    // engine owned.
    for (const Seen& s : seen)
        if (s.ref.Get()) Violation("a handle reads non-empty after its engine was destroyed");
}

void World::Violation(std::string what) {
    // Counts without limit while the texts stop at twelve, so one broken rule repeated over
    // hundreds of frames does not flood the report.
    ++violationCount;
    if (violations.size() < 12) {
        // The checks at the end of TearDown come when the engine is gone; -1 marks them.
        const std::int64_t frame = engine ? engine->time().FrameCount() : -1;
        violations.push_back("frame " + std::to_string(frame) + ": " + std::move(what));
    }
}

void World::Register(GameObject& object) {
    seen.push_back({Ref<GameObject>(object), object.InstanceId()});
    ++ops[kObjectsMade];
}

Chaos& World::AddChaos(GameObject& object, bool spawner) {
    Chaos& c = object.AddComponent<Chaos>(*this, spawner);
    // AddComponent runs Awake and OnEnable at once on an active object, and these may add
    // components of their own. The list can therefore have grown before this entry goes in.
    chaos.emplace_back(c);
    return c;
}

bool World::Crowded() const {
    // Counts both scenes, including doomed objects that wait for the end of the frame.
    return engine->ActiveScene().Objects().size() + engine->PersistentScene().Objects().size() >=
           static_cast<std::size_t>(kCrowd);
}

// A random object that has not been freed; it may be doomed.
GameObject* World::PickObject() {
    // Objects freed since the last check are still listed with an empty handle, so a draw can
    // miss. After six misses the caller gets nullptr and skips its operation.
    for (int tries = 0; tries < 6 && !seen.empty(); ++tries)
        if (GameObject* o = seen[static_cast<std::size_t>(rng.Range(static_cast<int>(seen.size())))].ref.Get())
            return o;
    return nullptr;
}

// Mostly a random object; for an acting component often its own object or a relative of it.
GameObject* World::PickNear(Chaos* self) {
    // Without an actor the test stops at !self and draws nothing, so this choice costs a random
    // number just for acting components.
    if (!self || rng.Range(2) == 0) return PickObject();
    Transform& t = self->transform();
    // Own object, parent, a child or the topmost ancestor: the relatives whose change is most
    // likely to disturb the hook that is running. Where there is no such relative, the own object
    // serves.
    switch (rng.Range(4)) {
        case 0: return &self->gameObject();
        case 1: return t.Parent() ? &t.Parent()->gameObject() : &self->gameObject();
        case 2:
            return t.ChildCount() > 0
                       ? &t.Child(static_cast<std::size_t>(rng.Range(static_cast<int>(t.ChildCount()))))
                              .gameObject()
                       : &self->gameObject();
        default: {
            Transform* root = &t;
            while (root->Parent()) root = root->Parent();
            return &root->gameObject();
        }
    }
}

Chaos* World::PickChaos() {
    for (int tries = 0; tries < 6 && !chaos.empty(); ++tries)
        if (Chaos* c = chaos[static_cast<std::size_t>(rng.Range(static_cast<int>(chaos.size())))].Get())
            return c;
    return nullptr;
}

// Destroy was asked for: the tree must read empty after this frame's end (from inside the
// frame's main stages) or after the next frame (anywhere else).
void World::NoteDoomed(GameObject& object) {
    // With the count at 7, a destroy from Update is due at the end of frame 7. One from between
    // frames, or from a hook at the end of frame 7, is due at the end of frame 8, as that frame's
    // freeing may already have passed.
    const std::int64_t due = engine->time().FrameCount() + (main ? 0 : 1);
    // Takes itself as a parameter because a lambda has no name to call itself by.
    const auto note = [&](GameObject& o, auto& self) -> void {
        auto [it, added] = deadlines.try_emplace(o.InstanceId(), due);
        // The earlier deadline wins, so destroying a doomed object again cannot buy it more time.
        if (!added) it->second = std::min(it->second, due);
        for (Transform* child : o.transform().Children()) self(child->gameObject(), self);
    };
    note(object, note);
}

void World::BuildScene(Engine& e, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& o = e.CreateObject(PickName());
        Register(o);
        AddChaos(o);
        if (rng.Range(3) == 0) {
            GameObject& child = e.CreateObject(PickName(), &o.transform());
            Register(child);
            AddChaos(child);
        }
        if (rng.Range(6) == 0) o.SetActive(false);
    }
    if (rng.Range(4) == 0) {
        GameObject& host = e.CreateObject("Host");
        Register(host);
        host.AddComponent<Host>(*this);
        AddChaos(host);
    }
    if (rng.Range(2) == 0) {
        ++ops[kInstantiate];
        // Faulty may throw here and nothing in this function catches it: the exception leaves the
        // scene's builder and the engine has to deal with it.
        e.Instantiate(templates[static_cast<std::size_t>(rng.Range(static_cast<int>(templates.size())))]);
    }
}

void World::StartWander(Chaos& target) {
    static constexpr std::array<const char*, 3> names = {"", "walk", "hop"};
    auto ticket = std::make_shared<Ticket>();
    ticket->name = names[static_cast<std::size_t>(rng.Range(3))];
    ticket->owner = &target;
    // Asked before the start, so the answer belongs to the moment of the request.
    const bool mayRun = target.IsAlive() && target.gameObject().ActiveInHierarchy();
    // May be 0: that routine ends without waiting at all, inside StartRoutine.
    const int steps = rng.Range(8);
    ++ops[kStartRoutine];
    const RoutineId id = target.StartRoutine(
        Wander(*this, Ref<Chaos>(target), ticket, target.deactivations, steps), ticket->name);
    // Checks one direction: a start that must be refused but got an id. A refusal where a start
    // was allowed goes unreported.
    if (!mayRun && id != 0) Violation("StartRoutine was accepted on an inactive or doomed component");
    if (id == 0) return;
    ticket->id = id;
    target.ids.push_back(id);
    if (target.ids.size() > 8) target.ids.erase(target.ids.begin());
    // Held weakly: the coroutine's frame owns the ticket, so it expires when the engine frees the
    // routine, and MarkStopped then clears the entry.
    tickets.push_back(ticket);
}

void World::StartInvoke(Chaos& target) {
    auto ticket = std::make_shared<Ticket>();
    ticket->name = rng.Range(2) == 0 ? "ping" : "pong";
    ticket->owner = &target;
    const bool mayRun = target.IsAlive() && target.gameObject().ActiveInHierarchy();
    ++ops[kInvoke];
    Ref<Chaos> self(target);
    const RoutineId id =
        target.Invoke(ticket->name, PickWait(), [this, self, ticket] { Invoked(self, *ticket); });
    if (!mayRun && id != 0) Violation("Invoke was accepted on an inactive or doomed component");
    if (id == 0) return;
    ticket->id = id;
    tickets.push_back(ticket);
}

void World::Invoked(const Ref<Chaos>& self, const Ticket& ticket) {
    ++ops[kInvokeCall];
    // Must come before the other checks, which reach through the handle.
    if (!self.IsAlive()) {
        Violation("an invoked call ran after its owner was doomed");
        return;
    }
    if (ticket.stopped) Violation("an invoked call ran after it was cancelled");
    if (!self->gameObject().ActiveInHierarchy()) Violation("an invoked call ran while its object is inactive");
    const Scoped<bool> stage(main, true);
    if (rng.Range(100) < 30) Act(self.Get(), true);
}

void World::MarkStopped(const Component* owner, const std::string* name, RoutineId id) {
    std::erase_if(tickets, [](const std::weak_ptr<Ticket>& t) { return t.expired(); });
    for (const auto& weak : tickets) {
        const auto t = weak.lock();
        // A non-zero id picks one ticket and ignores the owner. Otherwise the owner must match,
        // and the name too if one is given. Without a name the owner's pending invokes are marked
        // along with its routines, so StopAllRoutines is held to ending both.
        if (id != 0 ? t->id == id : t->owner == owner && (!name || t->name == *name)) t->stopped = true;
    }
}

void World::CheckFind(std::string_view name) {
    ++ops[kFind];
    // Finding nothing is not judged, since there may be no active object of that name; what is
    // found must be alive, active and rightly named.
    if (GameObject* found = engine->FindObject(name)) {
        if (!found->IsAlive()) Violation("FindObject returned a doomed object");
        if (!found->ActiveInHierarchy()) Violation("FindObject returned an inactive object");
        if (found->Name() != name) Violation("FindObject returned an object of another name");
    }
    for (GameObject* tagged : engine->FindObjectsWithTag("Enemy"))
        if (!tagged->IsAlive() || !tagged->ActiveInHierarchy() || !tagged->CompareTag("Enemy"))
            Violation("FindObjectsWithTag returned a doomed, inactive or untagged object");
    for (Chaos* c : engine->FindObjectsOfType<Chaos>())
        if (!c->IsAlive() || !c->gameObject().ActiveInHierarchy())
            Violation("FindObjectsOfType returned a doomed or inactive component");
}

// One random operation. `self` is the component acting (nullptr: the test or the host).
void World::Act(Chaos* self, bool mayThrow) {
    // Operations run hooks and handlers, and those call Act again; four levels give deep nesting
    // and still an end.
    if (depth >= 4) return;
    const Scoped<int> nest(depth, depth + 1);
    Engine& e = *engine;
    // One roll picks the operation by cumulative percentage: 10 to 16 makes a child, so 7 in 100.
    // Every later draw comes from the same generator, so adding, removing or moving one gives all
    // seeds a different run.
    const int roll = rng.Range(100);
    if (roll < 10) {  // a plain object, usually with a Chaos
        if (Crowded()) return;
        ++ops[kCreate];
        GameObject& o = e.CreateObject(PickName());
        Register(o);
        if (o.Name() == "Host") o.AddComponent<Host>(*this);
        if (rng.Range(10) < 7) AddChaos(o, rng.Range(12) == 0);
    } else if (roll < 17) {  // a child of a random object (it may be doomed)
        if (Crowded()) return;
        GameObject* parent = PickNear(self);
        if (!parent) return;
        ++ops[kCreateChild];
        // Noted first, because the outcome depends on it: under a doomed parent the new child must
        // be doomed from the start, and under a living one it must really hang there.
        const bool doomedParent = !parent->IsAlive();
        GameObject& o = e.CreateObject(PickName(), &parent->transform());
        Register(o);
        if (doomedParent && o.IsAlive()) Violation("an object created under a doomed parent is alive");
        if (!doomedParent && o.transform().Parent() != &parent->transform())
            Violation("a new child does not have its parent");
        if (!o.IsAlive()) NoteDoomed(o);
        if (rng.Range(10) < 7) AddChaos(o);
    } else if (roll < 24) {  // a template, at the root or under a random object
        if (Crowded()) return;
        GameObject* parent = rng.Range(2) == 0 ? PickObject() : nullptr;
        const Template& t = templates[static_cast<std::size_t>(rng.Range(static_cast<int>(templates.size())))];
        ++ops[kInstantiate];
        // A failing template throws out of Instantiate. It is caught here because Act also runs
        // between frames with mayThrow false, where nothing further up would catch it.
        try {
            e.Instantiate(t, parent ? &parent->transform() : nullptr);
        } catch (const std::exception&) {
            ++ops[kBuildFailure];
        }
    } else if (roll < 27) {  // a component on a random object (doomed ones too)
        GameObject* o = PickObject();
        if (!o) return;
        ++ops[kAddComponent];
        const bool doomed = !o->IsAlive();
        if (rng.Range(8) == 0) o->AddComponent<Host>(*this);
        const Chaos& c = AddChaos(*o);
        if (doomed && c.IsAlive()) Violation("a component added to a doomed object is alive");
    } else if (roll < 36) {  // destroy a random object
        GameObject* o = PickNear(self);
        if (!o) return;
        ++ops[kDestroy];
        e.Destroy(*o);
        // Destroy takes effect on IsAlive at once, while the memory stays until the end of the
        // frame; that is why o can still be used here and in NoteDoomed.
        if (o->IsAlive()) Violation("Destroy left its object alive");
        NoteDoomed(*o);
    } else if (roll < 39) {  // destroy the actor's own object
        Chaos* c = self ? self : PickChaos();
        if (!c) return;
        ++ops[kDestroySelf];
        GameObject& o = c->gameObject();
        e.Destroy(o);
        NoteDoomed(o);
    } else if (roll < 41) {  // destroy the actor's parent
        Chaos* c = self ? self : PickChaos();
        if (!c || !c->transform().Parent()) return;
        ++ops[kDestroyParent];
        GameObject& parent = c->transform().Parent()->gameObject();
        e.Destroy(parent);
        NoteDoomed(parent);
    } else if (roll < 47) {
        GameObject* o = PickNear(self);
        if (!o) return;
        ++ops[kSetActive];
        // Half the time it flips the flag, otherwise it sets a random value, which may change
        // nothing and so tests the redundant call.
        const bool active = rng.Range(2) == 0 ? !o->ActiveSelf() : rng.Range(2) == 0;  // often an undo
        o->SetActive(active);
        // The hooks SetActive runs may switch it back; without components nothing runs.
        if (o->ActiveSelf() != active && o->GetComponentsInChildren<Component>(true).empty())
            Violation("SetActive did not set the own active flag");
    } else if (roll < 51) {
        Chaos* c = rng.Range(2) == 0 && self ? self : PickChaos();
        if (!c) return;
        ++ops[kSetEnabled];
        const bool enabled = rng.Range(2) == 0;
        // Read before the call, because afterwards the old state is gone and a call without a
        // change must not be judged.
        const bool changes = c->Enabled() != enabled;
        c->SetEnabled(enabled);
        // Checked only for a real change made from outside the component's own hooks: inside
        // them (Awake before OnEnable, say), and before a component wakes, it is legitimately
        // between states, and IsActiveAndEnabled means "OnEnable ran".
        if (changes && c->inHook == 0 && c->IsAlive() && c->sawAwake && c->Enabled() == enabled &&
            c->IsActiveAndEnabled() != (enabled && c->gameObject().ActiveInHierarchy()))
            Violation("IsActiveAndEnabled disagrees with Enabled and ActiveInHierarchy after SetEnabled");
    } else if (roll < 57) {  // reparent a random object (refusals are fine)
        GameObject* child = PickNear(self);
        GameObject* parentObject = rng.Range(5) == 0 ? nullptr : PickNear(self);
        if (!child) return;
        Transform* parent = parentObject ? &parentObject->transform() : nullptr;
        Transform& moved = child->transform();
        const bool same = moved.Parent() == parent;
        // The expected answer, worked out before the move since its hooks may alter the tree. A
        // move to the present parent always counts as valid; otherwise a doomed child, a doomed
        // parent or a parent inside the moved tree, which would close a loop, must be refused.
        const bool refuse =
            !same && (!child->IsAlive() || (parent && (parent->IsChildOf(moved) || !parentObject->IsAlive())));
        ++ops[kSetParent];
        const bool done = moved.SetParent(parent, rng.Range(2) == 0);
        // Equal means wrong: done and refuse both true is a bad move accepted, both false a good
        // move refused.
        if (done == refuse)
            Violation(refuse ? "SetParent accepted a move it should refuse" : "SetParent refused a valid move");
        if (!done) {
            ++ops[kSetParentRefused];
        } else {
            // The hooks SetParent runs may move it again; without components nothing runs.
            if (moved.Parent() != parent && child->GetComponentsInChildren<Component>(true).empty())
                Violation("SetParent did not set the parent");
            // The topmost ancestor decides the scene, so a move under a persistent object must
            // carry the child over to the persistent scene.
            const Transform* root = &moved;
            while (root->Parent()) root = root->Parent();
            if (&child->GetScene() != &root->gameObject().GetScene())
                Violation("a reparented object is not in its root's scene");
        }
    } else if (roll < 65) {
        Chaos* c = rng.Range(10) < 7 && self ? self : PickChaos();
        if (c) StartWander(*c);
    } else if (roll < 68) {  // stop routines by id, by name, or all of them
        Chaos* c = self && rng.Range(2) == 0 ? self : PickChaos();
        if (!c) return;
        ++ops[kStop];
        const int how = rng.Range(3);
        // With no ids to choose from, this falls through to the last branch and stops all
        // routines.
        if (how == 0 && !c->ids.empty()) {
            const RoutineId id = c->ids[static_cast<std::size_t>(rng.Range(static_cast<int>(c->ids.size())))];
            c->StopRoutine(id);
            // Marked after the stop, which is in time even when a routine stops itself: the ticket
            // is not looked at again before a resumption.
            MarkStopped(nullptr, nullptr, id);
            if (e.routines().IsRunning(id)) Violation("a routine stopped by id still runs");
        } else if (how == 1) {
            const std::string name = rng.Range(2) == 0 ? "walk" : "hop";
            c->StopRoutine(std::string_view(name));
            MarkStopped(c, &name, 0);
            if (c->IsRunning(name)) Violation("a routine stopped by name still runs");
        } else {
            c->StopAllRoutines();
            MarkStopped(c, nullptr, 0);
        }
    } else if (roll < 71) {
        Chaos* c = self && rng.Range(2) == 0 ? self : PickChaos();
        if (!c) return;
        if (rng.Range(3) == 0) {
            ++ops[kCancelInvoke];
            const std::string name = rng.Range(2) == 0 ? "ping" : "pong";
            c->CancelInvoke(name);
            MarkStopped(c, &name, 0);
            if (c->IsInvoking(name)) Violation("a cancelled invoke is still pending");
        } else {
            StartInvoke(*c);
        }
    } else if (roll < 75) {
        Chaos* c = self && rng.Range(2) == 0 ? self : PickChaos();
        if (!c) return;
        if (rng.Range(3) == 0) {
            ++ops[kUnsubscribe];
            hub.Unsubscribe(c, &Chaos::OnHub);
        } else {
            ++ops[kSubscribe];
            // The component may be subscribed already. OnHub reports a serial heard twice, so a
            // repeated Subscribe must not lead to a second call in one raise.
            hub.Subscribe(c, &Chaos::OnHub);
        }
    } else if (roll < 78) {
        // Handlers act and may raise again from inside a raise; one nested raise is allowed, a
        // third level is not.
        if (raiseDepth >= 2) return;
        const Scoped<int> raising(raiseDepth, raiseDepth + 1);
        ++ops[kRaise];
        // Counted up before the raise, so a nested raise has a serial of its own and is not taken
        // for a repeat of the outer one.
        hub.Raise(++raiseSerial);
    } else if (roll < 80) {  // the time scale, and now and then a bad one that must be refused
        ++ops[kTimeScale];
        static constexpr std::array<float, 4> scales = {0.0f, 0.5f, 1.0f, 1.0f};
        if (rng.Range(8) == 0) {
            const float before = e.time().TimeScale();
            if (e.time().SetTimeScale(rng.Range(2) == 0 ? -1.0f : std::numeric_limits<float>::quiet_NaN()))
                Violation("a bad time scale was accepted");
            if (e.time().TimeScale() != before) Violation("a refused time scale changed the scale");
        } else {
            const float scale = scales[static_cast<std::size_t>(rng.Range(4))];
            if (!e.time().SetTimeScale(scale) || e.time().TimeScale() != scale)
                Violation("a valid time scale was not taken");
        }
    } else if (roll < 81) {
        if (rng.Range(2) != 0) return;
        ++ops[kLoadScene];
        const int which = rng.Range(5);
        const char* name = which < 2 ? "A" : which < 4 ? "B" : "Nope";
        // 0 and 1 ask for A, 2 and 3 for B, and 4 for a scene that was not registered, the one
        // case that must be answered with false.
        if (e.LoadScene(name) != (which < 4)) Violation("LoadScene answered wrongly for a scene name");
    } else if (roll < 83) {
        GameObject* o = PickObject();
        if (!o) return;
        ++ops[kPersistent];
        e.MarkPersistent(*o);
        if (&o->GetScene() != &e.PersistentScene())
            Violation("MarkPersistent left the object in the game scene");
    } else if (roll < 86) {  // a host call, by name, to methods that do and do not exist
        static constexpr std::array<const char*, 4> objects = {"Host", "Host", "n0", "Nobody"};
        static constexpr std::array<const char*, 3> methods = {"poke", "boom", "nope"};
        const char* objectName = objects[static_cast<std::size_t>(rng.Range(4))];
        const std::string method = methods[static_cast<std::size_t>(rng.Range(3))];
        // The engine is busy inside a frame, and also between frames while a host method runs. A
        // call made then must be queued, whatever its target.
        const bool busy = inFrame || hostDepth > 0;
        // Looked up before the call, because the method it reaches may destroy or rename the
        // target and the expected outcome would be lost.
        GameObject* target = busy ? nullptr : e.FindObject(objectName);
        const bool hasHost = target && target->GetComponent<Host>() != nullptr;
        ++ops[kCall];
        const CallResult result = e.Call(objectName, method, std::string_view("x"));
        using Outcome = CallResult::Outcome;
        if (busy) {
            if (result.outcome != Outcome::Queued)
                Violation("a call made while the engine is busy was not queued");
        } else if (!target) {
            if (result.outcome != Outcome::NoSuchObject) Violation("a call to no object did not say so");
        } else if (!hasHost || method == "nope") {
            if (result.outcome != Outcome::NoSuchMethod) Violation("a call to no method did not say so");
        } else if (method == "poke") {
            if (result.outcome != Outcome::Handled) Violation("a call to poke was not handled");
        } else if (result.outcome != Outcome::Handled && result.outcome != Outcome::Failed) {
            Violation("a call to boom was neither handled nor failed");
        }
    } else if (roll < 87) {  // a frame asked for while one runs: refused
        // Outside these two states the frame would really run and advance the clock, so the
        // operation is skipped.
        if (!inFrame && hostDepth == 0) return;
        ++ops[kNestedFrame];
        const std::int64_t before = e.time().FrameCount();
        e.Frame(0.02);
        // The frame count is the proof: a refused Frame leaves it alone. The refusal must also
        // write one log line, which the scenario test compares with this operation's count.
        if (e.time().FrameCount() != before) Violation("a nested Frame ran");
    } else if (roll < 91) {
        GameObject* o = rng.Range(2) == 0 ? PickObject() : nullptr;
        if (o) o->SetTag(rng.Range(2) == 0 ? "Enemy" : "Untagged");
        CheckFind(PickName());
    } else if (roll < 93) {
        Chaos* c = self && rng.Range(2) == 0 ? self : PickChaos();
        if (!c) return;
        ++ops[kSubscribe];
        if (rng.Range(3) == 0)
            e.OnSceneLoaded.Unsubscribe(c, &Chaos::OnLoaded);
        else
            e.OnSceneLoaded.Subscribe(c, &Chaos::OnLoaded);
    } else if (roll < 98) {  // move, scale (zero too) and rename a random object
        GameObject* o = PickObject();
        if (!o) return;
        ++ops[kTransform];
        Transform& t = o->transform();
        static constexpr std::array<float, 4> scales = {0.0f, 0.5f, 1.0f, 2.0f};
        // A parent scaled to zero has no inverse, and placing its child by world position needs
        // one. The check below demands finite numbers even then.
        t.SetLocalScale(Vec3(scales[static_cast<std::size_t>(rng.Range(4))]));
        t.SetPosition(Vec3(rng.Range(-5.0f, 5.0f), rng.Range(-5.0f, 5.0f), 0.0f));
        t.SetLocalEulerAngles(Vec3(0.0f, 0.0f, rng.Range(0.0f, 360.0f)));
        const Vec3 p = t.Position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            Violation("a world position is not finite");
        if (rng.Range(4) == 0) o->SetName(PickName());
    } else {
        // Acts from the test loop and from host methods pass false; hooks, routines and handlers
        // pass true, so there the engine has to contain the failure.
        if (!mayThrow) return;
        ++ops[kThrow];
        throw std::runtime_error("chaos fails on purpose");
    }
}

// From OnEnable/OnDisable: undo what made the hook run, at once.
void World::Undo(Chaos& c) {
    ++ops[kUndo];
    GameObject& o = c.gameObject();
    switch (rng.Range(3)) {
        case 0:  // switch the nearest switched-off object on the way up back on, or this one off
            // Climbs from the object itself and switches on just the first ancestor found off; one
            // further up may still keep the tree inactive. If none is off, the object itself is
            // switched off, undoing an activation.
            for (Transform* t = &o.transform(); t; t = t->Parent())
                if (!t->gameObject().ActiveSelf()) {
                    t->gameObject().SetActive(true);
                    return;
                }
            o.SetActive(false);
            return;
        case 1: c.SetEnabled(!c.Enabled()); return;
        default:  // move it to the root, out from under an inactive parent
            o.transform().SetParent(nullptr);
            return;
    }
}

void World::Run(int frames) {
    Engine& e = *engine;
    for (int f = 0; f < frames; ++f) {
        if (!e.FindObject("Host") && rng.Range(8) == 0) {  // the host needs someone to talk to
            GameObject& host = e.CreateObject("Host");
            Register(host);
            host.AddComponent<Host>(*this);
            AddChaos(host);
            if (rng.Range(2) == 0) e.MarkPersistent(host);
        }
        // Up to five operations between frames, the state in which a destroy is due a frame later
        // and a host call runs directly.
        for (int k = rng.Range(6); k > 0; --k) Act(nullptr, false);
        const double step =
            kRealSteps[static_cast<std::size_t>(rng.Range(static_cast<int>(kRealSteps.size())))];
        const std::int64_t before = e.time().FrameCount();
        // Taken before the frame, as hooks may change the time scale during it and the running
        // frame must keep its step. A step of 0.02 at scale 0.5 has to show as 0.01 in Update and
        // LateUpdate.
        frameStep = std::min(step, Time::kMaxRealStep) * static_cast<double>(e.time().TimeScale());
        {
            // Covers the Frame call alone, so the checks and operations between frames see the
            // engine as idle.
            const Scoped<bool> busy(inFrame, true);
            e.Frame(step);
        }
        if (e.time().FrameCount() != before + 1) Violation("FrameCount did not advance by one");
        CheckAfterFrame();
    }
}

void World::CheckAfterFrame() {
    Engine& e = *engine;
    const std::int64_t frame = e.time().FrameCount();
    const Time& time = e.time();
    // The fixed clock may not run ahead of game time by more than the tolerance, nor fall a whole
    // fixed step behind it.
    if (time.FixedTime() > time.FrameTime() + Time::kTolerance ||
        time.FrameTime() - time.FixedTime() >= Time::kFixedStep)
        Violation("the fixed clock did not keep up with game time");
    // Addresses of what the scenes hold now. A parent is looked up here before it is dereferenced,
    // so a dangling parent link is reported and not followed.
    std::unordered_set<const GameObject*> listed;
    std::unordered_set<int> known;
    // Must be filled before the loop below moves entries away.
    for (const Seen& s : seen) known.insert(s.id);
    for (const Scene* scene : {&e.ActiveScene(), &e.PersistentScene()})
        for (const auto& o : scene->Objects()) {
            listed.insert(o.get());
            if (o->State() == LifeState::Dead) Violation("a dead object is still listed in a scene");
            if (&o->GetScene() != scene) Violation("an object's scene is not the one that lists it");
            if (!known.count(o->InstanceId())) Violation("a scene lists an object the test never made");
        }

    std::vector<Seen> kept;
    kept.reserve(seen.size());
    for (Seen& s : seen) {
        GameObject* o = s.ref.Get();
        if (!o) {
            graveyard.push_back(std::move(s));
            // The id is read from the graveyard entry because s has just been moved from.
            deadlines.erase(graveyard.back().id);
            ++ops[kObjectsFreed];
            continue;
        }
        // Still there although the frame it was due in has ended. An object due at 8 passes the
        // check after frame 7 and fails the one after frame 8.
        if (const auto it = deadlines.find(s.id); it != deadlines.end() && it->second <= frame) {
            Violation("object #" + std::to_string(s.id) + ", destroyed for frame " +
                      std::to_string(it->second) + ", still reads non-empty");
            // Pushed out of reach so that the same object is reported once and not after every
            // further frame.
            it->second = std::numeric_limits<std::int64_t>::max();
        }
        // Catches objects doomed without passing through NoteDoomed, such as a copy built under a
        // doomed parent. They get one more frame; a deadline already set stays.
        if (!o->IsAlive()) deadlines.try_emplace(s.id, frame + 1);
        if (!listed.count(o)) {
            Violation("a non-empty handle's object is in neither scene");
        } else if (const Transform* parent = o->transform().Parent()) {
            const GameObject& p = parent->gameObject();
            if (!listed.count(&p)) {
                Violation("an object's parent is in neither scene");
            } else {
                if (&p.GetScene() != &o->GetScene())
                    Violation("an object and its parent are in different scenes");
                const auto children = parent->Children();
                // The link has to hold both ways: the child names its parent, and the parent lists
                // the child.
                if (std::find(children.begin(), children.end(), &o->transform()) == children.end())
                    Violation("an object is missing from its parent's children");
                if (!p.IsAlive() && o->IsAlive()) Violation("an alive object sits under a doomed parent");
            }
        }
        kept.push_back(std::move(s));
    }
    seen.swap(kept);
    // Old handles are read again after each frame, as a handle could come back to life if its slot
    // or address were reused for a new object.
    for (const Seen& g : graveyard)
        if (g.ref.Get()) Violation("a handle that read empty reads non-empty again");

    std::erase_if(chaos, [&](const Ref<Chaos>& c) {
        if (!c) return true;
        if (c->State() != c->gameObject().State()) Violation("a component's life differs from its object's");
        return false;
    });
    for (const char* name : kNames) CheckFind(name);
}

// ---- Chaos hooks --------------------------------------------------------------------------

Chaos::~Chaos() {
    // An engine being destroyed, or a scene close that gave up, frees components without their
    // hooks. The second flag is not reset, so after such a close these checks stay off for the
    // rest of the run.
    if (w.teardown || w.fallbackSeen) return;
    // Uses the label copied in Awake, so the message does not depend on the object while it is
    // being freed.
    if (sawAwake && !sawDestroy) w.Violation(label + " was freed without OnDestroy although it woke");
    if (sawEnable) w.Violation(label + " was freed without OnDisable after OnEnable");
}

const char* Chaos::HookName(Hook hook) {
    switch (hook) {
        case Hook::Awake: return "Awake";
        case Hook::OnEnable: return "OnEnable";
        case Hook::Start: return "Start";
        case Hook::FixedUpdate: return "FixedUpdate";
        case Hook::Update: return "Update";
        case Hook::LateUpdate: return "LateUpdate";
        case Hook::OnDisable: return "OnDisable";
        case Hook::OnDestroy: return "OnDestroy";
    }
    return "?";
}

void Chaos::Fail(Hook hook, std::string_view what) {
    w.Violation(std::string(HookName(hook)) + " of " + Name() + "#" + std::to_string(InstanceId()) + " " +
                std::string(what));
}

void Chaos::Enter(Hook hook) {
    ++w.ops[kHooks];
    // OnDisable and OnDestroy are the two hooks a doomed component may still get.
    const bool ending = hook == Hook::OnDisable || hook == Hook::OnDestroy;
    if (sawDestroy) Fail(hook, "ran after OnDestroy");
    if (!IsAlive() && !ending) Fail(hook, "ran on a doomed component");
    // Even those must wait: while a main stage or a routine is running, the end of the frame has
    // not come.
    if (!IsAlive() && ending && w.main) Fail(hook, "ran on a doomed component before the end of the frame");
    if (hook != Hook::Awake && !sawAwake) Fail(hook, "ran before Awake");
    const Time& time = w.engine->time();
    switch (hook) {
        case Hook::Awake:
            if (sawAwake) Fail(hook, "ran twice");
            // Set even when a rule was broken, so that one fault does not make all later hooks
            // report it again.
            sawAwake = true;
            label = Name() + "#" + std::to_string(InstanceId());
            if (!gameObject().ActiveInHierarchy()) Fail(hook, "ran while its object is inactive");
            break;
        case Hook::OnEnable:
            if (sawEnable) Fail(hook, "ran twice without OnDisable between");
            sawEnable = true;
            if (!Enabled() || !gameObject().ActiveInHierarchy()) Fail(hook, "ran while not active and enabled");
            break;
        case Hook::OnDisable:
            if (!sawEnable) Fail(hook, "ran without OnEnable before it");
            sawEnable = false;
            // Counts just the switch-offs of the object, since SetEnabled(false) on an active
            // object does not end routines. Wander compares this number with the one from its
            // start.
            if (!gameObject().ActiveInHierarchy()) ++deactivations;
            break;
        case Hook::Start:
            if (sawStart) Fail(hook, "ran twice");
            sawStart = true;
            if (!sawEnable || !IsActiveAndEnabled()) Fail(hook, "ran while not active and enabled");
            break;
        case Hook::FixedUpdate:
        case Hook::Update:
        case Hook::LateUpdate:
            if (!sawStart) Fail(hook, "ran before Start");
            if (!sawEnable || !IsActiveAndEnabled() || !Enabled() || !gameObject().ActiveInHierarchy())
                Fail(hook, "ran while not active and enabled");
            if (hook == Hook::FixedUpdate) {
                if (!time.InFixedStep()) Fail(hook, "ran outside a fixed step");
                // Inside a fixed step the clock that Now() shows is the fixed clock, not the
                // frame's.
                if (time.Now() != time.FixedTime()) Fail(hook, "saw Now() differ from FixedTime()");
                if (time.DeltaTime() != static_cast<float>(Time::kFixedStep))
                    Fail(hook, "saw a DeltaTime other than the fixed step");
            } else if (time.InFixedStep()) {
                Fail(hook, "ran inside a fixed step");
            } else if (time.DeltaTime() != static_cast<float>(w.frameStep)) {
                Fail(hook, "saw a DeltaTime other than the step the frame began with");
            }
            break;
        case Hook::OnDestroy:
            sawDestroy = true;
            // Reaching OnDestroy alive would mean that the engine ended a component nobody doomed.
            if (IsAlive()) Fail(hook, "ran on a component that was not destroyed");
            if (sawEnable) Fail(hook, "ran before OnDisable");
            break;
    }
}

void Chaos::Maybe(int permille) {
    // The chance is in thousandths. Hooks that run in each frame get small values, FixedUpdate the
    // smallest as it may run many times a frame, while rare hooks such as Awake get larger ones.
    if (w.rng.Range(1000) < permille) w.Act(this, true);
}

void Chaos::Awake() {
    const Scoped<int> within(inHook, inHook + 1);
    Enter(Hook::Awake);
    if (spawner_ && !w.Crowded()) {
        ++w.ops[kInstantiate];
        // Draws from Crate and Nest alone. Neither makes a spawner, so the chain ends after one
        // level, and neither throws on purpose from its builder.
        engine().Instantiate(w.templates[static_cast<std::size_t>(w.rng.Range(2))],
                             w.rng.Range(2) == 0 ? &transform() : nullptr);
    }
    Maybe(120);
}
void Chaos::OnEnable() {
    const Scoped<int> within(inHook, inHook + 1);
    Enter(Hook::OnEnable);
    if (w.rng.Range(100) < 4) w.Undo(*this);
    Maybe(120);
}
void Chaos::Start() {
    const Scoped<int> within(inHook, inHook + 1);
    // Marks a main stage of the frame. Awake, OnEnable, OnDisable and OnDestroy do not set it:
    // they may run within a main stage or at the end of the frame, and so keep what their
    // surroundings say.
    const Scoped<bool> stage(w.main, true);
    Enter(Hook::Start);
    Maybe(100);
}
void Chaos::FixedUpdate() {
    const Scoped<int> within(inHook, inHook + 1);
    const Scoped<bool> stage(w.main, true);
    Enter(Hook::FixedUpdate);
    Maybe(10);
}
void Chaos::Update() {
    const Scoped<int> within(inHook, inHook + 1);
    const Scoped<bool> stage(w.main, true);
    Enter(Hook::Update);
    Maybe(70);
}
void Chaos::LateUpdate() {
    const Scoped<int> within(inHook, inHook + 1);
    const Scoped<bool> stage(w.main, true);
    Enter(Hook::LateUpdate);
    Maybe(40);
}
void Chaos::OnDisable() {
    const Scoped<int> within(inHook, inHook + 1);
    Enter(Hook::OnDisable);
    // OnDisable also runs for destroyed components, where there is nothing to undo; the life is
    // tested first, so those draw no number here.
    if (IsAlive() && w.rng.Range(100) < 8) w.Undo(*this);
    Maybe(120);
}
void Chaos::OnDestroy() {
    const Scoped<int> within(inHook, inHook + 1);
    Enter(Hook::OnDestroy);
    Maybe(80);
}

void Chaos::OnHub(int serial) {
    ++w.ops[kHandler];
    if (!IsAlive()) w.Violation("an event handler ran on a doomed component");
    // A raise has its own serial, so finding it among those heard means this handler was called
    // twice for one raise.
    if (std::find(heard.begin(), heard.end(), serial) != heard.end())
        w.Violation("an event handler ran twice in one raise");
    heard.push_back(serial);
    if (heard.size() > 4) heard.erase(heard.begin());
    if (w.rng.Range(100) < 10) w.Act(this, true);
}

void Chaos::OnLoaded(Scene& scene) {
    ++w.ops[kSceneLoaded];
    if (!IsAlive()) w.Violation("a scene-loaded handler ran on a doomed component");
    if (&scene != &engine().ActiveScene())
        w.Violation("OnSceneLoaded announced a scene that is not the active one");
    if (w.rng.Range(100) < 30) w.Act(this, true);
}

void Host::Poke(std::string_view) {
    ++w.ops[kHostMethod];
    if (!IsAlive()) w.Violation("a host method ran on a doomed component");
    // Makes the engine count as busy while the method runs, also between frames, so the act below
    // expects its calls to be queued and its frames refused.
    const Scoped<int> calling(w.hostDepth, w.hostDepth + 1);
    w.Act(nullptr, false);
}

void Host::Boom() {
    ++w.ops[kHostMethod];
    if (!IsAlive()) w.Violation("a host method ran on a doomed component");
    const Scoped<int> calling(w.hostDepth, w.hostDepth + 1);
    // Thrown to the engine, which must turn it into a failed result for a direct call.
    if (w.rng.Range(2) == 0) throw std::runtime_error("boom");
    w.Act(nullptr, false);
}

// ---- The scenario test --------------------------------------------------------------------

struct RunResult {
    Counts ops{};
    long violationCount = 0;
    std::vector<std::string> violations;
    long refusedFrameLines = 0;
};

RunResult RunScenario(std::uint32_t seed, int frames) {
    World world(seed);
    world.Run(frames);
    // Called before the results are copied, because the checks on leftover handles in it can add
    // violations. Left to the destructor, they would come too late for the returned copy.
    world.TearDown();
    return {world.ops, world.violationCount, world.violations, world.refusedFrameLines};
}

std::string FirstFew(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

TEST(Stress, RandomScenariosKeepTheLifecycleRules) {
    constexpr std::array<std::uint32_t, 8> kSeeds = {1, 2, 3, 5, 8, 13, 21, 34};
    constexpr int kFrames = 400;
    Counts totals{};
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RunResult run = RunScenario(seed, kFrames);
        for (int i = 0; i < kOpCount; ++i)
            totals[static_cast<std::size_t>(i)] += run.ops[static_cast<std::size_t>(i)];
        EXPECT_EQ(run.violationCount, 0) << "first violations:" << FirstFew(run.violations);
        // Equality catches both faults: a refusal that was not logged and a line logged without an
        // attempt.
        EXPECT_EQ(run.refusedFrameLines, run.ops[kNestedFrame]) << "every nested Frame is refused and logged";
    }
    std::string report =
        "operations over " + std::to_string(kSeeds.size()) + " seeds x " + std::to_string(kFrames) + " frames:";
    for (int i = 0; i < kOpCount; ++i)
        report += std::string(i % 4 == 0 ? "\n  " : ", ") + kOpNames[static_cast<std::size_t>(i)] + " " +
                  std::to_string(totals[static_cast<std::size_t>(i)]);
    std::printf("%s\n", report.c_str());
    // The run must really have exercised the engine (floors at about half of what it does).
    EXPECT_GE(totals[kObjectsMade], 3000);
    EXPECT_GE(totals[kObjectsFreed], 3000);
    EXPECT_GE(totals[kDestroy] + totals[kDestroySelf] + totals[kDestroyParent], 1000);
    // kSetParent counts every attempt, so the refused ones are taken off to leave the moves that
    // took place.
    EXPECT_GE(totals[kSetParent] - totals[kSetParentRefused], 400);
    EXPECT_GE(totals[kRoutineResume], 1000);
    EXPECT_GE(totals[kInvokeCall], 80);
    EXPECT_GE(totals[kHandler], 600);
    EXPECT_GE(totals[kLoadScene], 40);
    EXPECT_GE(totals[kSceneLoaded], 20);
    EXPECT_GE(totals[kHostMethod], 40);
    EXPECT_GE(totals[kNestedFrame], 40);
    EXPECT_GE(totals[kUndo], 150);
}

// ---- Platform bugs the scenarios found, each as its smallest reproduction ------------------

TEST(Stress, TheEndOfFrameFreesAChildMadeInOnDestroyAfterItsParent) {
    // Declared before the engine so that it outlives it: the probes write to it through a raw
    // pointer.
    Trace trace;
    Engine engine;
    Probe& parent = AddProbe(engine, trace, "parent");
    Ref<GameObject> child;
    parent.onDestroy = [&](Probe& self) { child = engine.CreateObject("child", &self.transform()); };
    engine.Destroy(parent.gameObject());
    engine.Frame(0.02);  // ASan: heap-use-after-free in Transform::Detach, called from DestroyDoomed
    EXPECT_FALSE(child) << "the child is freed in the frame its parent died in";
}

// Switches its object back on from the OnDisable that the object's deactivation caused.
class Bouncer : public Component {
protected:
    void OnDisable() override {
        // Reacts just when the object is off, so a disable that comes from destroying an active
        // object does not set it off again.
        if (!gameObject().ActiveInHierarchy()) gameObject().SetActive(true);
    }
};

Routine CountFrames(int& resumes) {
    // Has no end of its own; the engine must drop it when the owner is deactivated.
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

TEST(Stress, DeactivationEndsRoutinesEvenWhenOnDisableSwitchesTheObjectBackOn) {
    // The routine holds a reference to it, so it is declared before the engine that keeps the
    // routine.
    int resumes = 0;
    Engine engine;
    Component& bouncer = engine.CreateObject("bouncer").AddComponent<Bouncer>();
    bouncer.StartRoutine(CountFrames(resumes));
    bouncer.gameObject().SetActive(false);  // OnDisable runs, and switches the object back on
    // Without this the test could pass for the wrong reason: an object still switched off would
    // not resume its routine either.
    ASSERT_TRUE(bouncer.gameObject().ActiveInHierarchy());
    engine.Frame(0.02);
    EXPECT_EQ(resumes, 0) << "the deactivation ended the routine; reactivating does not resume it";
}

// Switches its object off and on inside Awake (so OnEnable runs nested in it), then destroys it.
class Quitter : public Component {
public:
    explicit Quitter(Trace& into) : trace(into) {}
    Trace& trace;

protected:
    void Awake() override {
        // OnEnable has not run yet, so switching off calls no OnDisable; switching on again then
        // runs OnEnable inside this Awake.
        gameObject().SetActive(false);
        gameObject().SetActive(true);
        engine().Destroy(gameObject());
    }
    void OnEnable() override { trace.push_back("OnEnable"); }
    void OnDisable() override { trace.push_back("OnDisable"); }
    void OnDestroy() override { trace.push_back("OnDestroy"); }
};

TEST(Stress, AComponentDoomedInItsOwnAwakeIsDisabledOnlyAtTheEndOfTheFrame) {
    Trace trace;
    Engine engine;
    engine.CreateObject("quitter").AddComponent<Quitter>(trace);
    // The list has no OnDisable yet, although the object was destroyed right after OnEnable: that
    // hook and OnDestroy wait for the Frame below.
    EXPECT_EQ(trace, Trace{"OnEnable"})
        << "a doomed component takes no further part until the end of the frame";
    engine.Frame(0.02);
    EXPECT_EQ(trace, (Trace{"OnEnable", "OnDisable", "OnDestroy"}));
}

TEST(Stress, TheSameSeedRunsTheSameScenario) {
    const RunResult first = RunScenario(99, 120);
    const RunResult second = RunScenario(99, 120);
    // Compares how often each operation ran; a draw that differed between the runs would soon
    // shift these counts.
    EXPECT_EQ(first.ops, second.ops);
    // Two runs that did nothing would be equal as well, so this makes sure there was something to
    // compare.
    EXPECT_GT(first.ops[kObjectsMade], 100);
}

}  // namespace
}  // namespace ruvo::testing
