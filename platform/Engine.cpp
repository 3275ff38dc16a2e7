#include "platform/Engine.h"

#include <algorithm>
#include <exception>

#include "platform/HostObject.h"

namespace ruvo {

// Marks the engine busy for the extent of a frame or a call; when the outermost one ends, the
// calls queued meanwhile run.
class Engine::Busy {
public:
    explicit Busy(Engine& engine) : engine_(engine) { ++engine_.busy_; }
    ~Busy() {
        if (--engine_.busy_ == 0) engine_.DrainQueue();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Engine& engine_;
};

namespace {

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

template <class F>
void Guarded(const Object& who, const char* where, F&& call) {
    try {
        call();
    } catch (...) {
        ReportCurrentFailure(who, where);
    }
}

}  // namespace

void ReportCurrentFailure(const Object& who, const char* where) noexcept {
    try {
        who.engine().ReportFailure(who, where, CurrentExceptionText());
    } catch (...) {
    }
}

std::string_view OutcomeName(CallResult::Outcome outcome) {
    switch (outcome) {
        case CallResult::Outcome::Handled: return "handled";
        case CallResult::Outcome::Queued: return "queued";
        case CallResult::Outcome::NoSuchObject: return "no such object";
        case CallResult::Outcome::NoSuchMethod: return "no such method";
        case CallResult::Outcome::Failed: return "failed";
    }
    return "failed";
}

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      persistent_(std::make_unique<Scene>("Persistent")),
      active_(std::make_unique<Scene>("")) {}

Engine::~Engine() {
    // Handles held outside read as empty from here on; routine frames go before the objects.
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (auto& object : scene->objects_) {
            object->life_->state = LifeState::Dead;
            for (auto& c : object->components_) c->life_->state = LifeState::Dead;
        }
}

void Engine::ReportFailure(const Object& who, const char* where, std::string_view what) const {
    log_.Error("{} of '{}' failed: {}", where, who.Name(), what);
}

// ---- Frame loop ---------------------------------------------------------------------------

void Engine::Frame(double realSeconds) {
    if (busy_ > 0) {
        log_.Error("Frame asked for while a frame or call is running; ignored");
        return;
    }
    Busy busy(*this);
    const double gameStep = time_.BeginFrame(realSeconds);
    RunStart();
    while (time_.BeginFixedStep()) {
        RunHook(&Component::FixedUpdate, "FixedUpdate");
        for (auto& system : systems_) {
            try {
                system->Step(Time::kFixedStep);
            } catch (...) {
                log_.Error("fixed-step system failed: {}", CurrentExceptionText());
            }
        }
        routines_.ResumeFixedStepWaits();
        time_.EndFixedStep();
    }
    RunHook(&Component::Update, "Update");
    routines_.ResumeFrameWaits(gameStep > 0.0);
    RunHook(&Component::LateUpdate, "LateUpdate");
    DestroyDoomed();
    PerformLoad();
    if (renderer_) {
        try {
            renderer_->Render(*this);
        } catch (...) {
            log_.Error("renderer failed: {}", CurrentExceptionText());
        }
    }
}

void Engine::RunStart() {
    // Components created by a Start start in this same pass (the size is read each time).
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Component& c = *order_[i];
        if (c.started_ || !c.live_ || !c.IsAlive()) continue;
        c.started_ = true;
        Guarded(c, "Start", [&] { c.Start(); });
    }
}

void Engine::RunHook(void (Component::*hook)(), const char* where) {
    // Components created during the pass have not started, so a snapshot of the count suffices.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *order_[i];
        if (c.started_ && c.live_ && c.IsAlive()) Guarded(c, where, [&] { (c.*hook)(); });
    }
}

// ---- Host link ----------------------------------------------------------------------------

CallResult Engine::Call(std::string_view object, std::string_view method,
                        std::optional<std::string_view> argument) {
    using Outcome = CallResult::Outcome;
    if (busy_ > 0) {
        queued_.push_back({std::string(object), std::string(method),
                           argument ? std::optional<std::string>(*argument) : std::nullopt});
        return {Outcome::Queued, {}};
    }
    Busy busy(*this);
    GameObject* target = FindObject(object);
    if (!target) return {Outcome::NoSuchObject, {}};
    for (std::size_t i = 0; i < target->components_.size(); ++i) {
        auto* host = dynamic_cast<HostObject*>(target->components_[i].get());
        if (!host || !host->IsAlive()) continue;
        for (const HostMethod& entry : host->HostMethods()) {
            if (entry.name != method) continue;
            try {
                entry.call(*host, argument.value_or(std::string_view{}));
                return {Outcome::Handled, {}};
            } catch (...) {
                return {Outcome::Failed, CurrentExceptionText()};
            }
        }
    }
    return {Outcome::NoSuchMethod, {}};
}

void Engine::DrainQueue() {
    if (draining_) return;
    draining_ = true;
    while (!queued_.empty()) {
        QueuedCall call = std::move(queued_.front());
        queued_.pop_front();
        const CallResult result = Call(call.object, call.method, call.argument);
        if (result.outcome != CallResult::Outcome::Handled)
            log_.Warning("queued call {}.{}: {} {}", call.object, call.method, OutcomeName(result.outcome),
                         result.error);
    }
    draining_ = false;
}

void Engine::SendToHost(std::string_view message) {
    // The bridge may call back into the engine (queued) or detach itself while it sends.
    const std::shared_ptr<HostBridge> bridge = bridge_;
    if (!bridge) return;
    ++busy_;
    try {
        bridge->Send(message);
    } catch (...) {
        --busy_;
        throw;
    }
    --busy_;
}

// ---- Objects ------------------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().GetScene() : *active_;
    auto created = std::make_unique<GameObject>(std::move(name), scene);
    GameObject& object = *created;
    object.engine_ = this;
    object.instanceId_ = nextInstanceId_++;
    scene.objects_.push_back(std::move(created));
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        if (!parent->gameObject().IsAlive()) Destroy(object);  // born into a doomed tree
    }
    return object;
}

GameObject& Engine::Instantiate(const Template& from, Transform* parent) {
    GameObject* root = nullptr;
    Building([&] {
        root = &CreateObject(from.name, parent);
        if (from.build) from.build(*root);
    });
    return *root;
}

template <class Build>
void Engine::Building(Build&& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        if (--buildDepth_ == 0) WakePending();
        throw;
    }
    if (--buildDepth_ == 0) WakePending();
}

void Engine::WakePending() {
    // Awake may build more; those wake at once since no build is open any more.
    for (std::size_t i = 0; i < pendingWake_.size(); ++i) {
        Component& c = *pendingWake_[i];
        c.pendingWake_ = false;
        Refresh(c);
    }
    pendingWake_.clear();
}

void Engine::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = &owner;
    c.engine_ = this;
    c.instanceId_ = nextInstanceId_++;
    if (!owner.IsAlive()) c.life_->state = owner.State();
    owner.components_.push_back(std::move(component));
    order_.push_back(&c);
    if (buildDepth_ > 0) {
        c.pendingWake_ = true;
        pendingWake_.push_back(&c);
    } else {
        Refresh(c);
    }
}

void Engine::Refresh(Component& c) {
    if (c.pendingWake_ || !c.IsAlive()) return;
    GameObject& owner = *c.owner_;
    if (owner.ActiveInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Re-read: Awake or OnEnable may have changed what they depend on.
    const bool wanted = c.enabled_ && owner.ActiveInHierarchy() && c.IsAlive();
    if (wanted && !c.live_) {
        c.live_ = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!wanted && c.live_) {
        c.live_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (!owner.ActiveInHierarchy()) routines_.StopAll(c);
}

void Engine::RefreshTree(GameObject& object) {
    if (!object.IsAlive()) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
    const std::vector<Transform*> children(object.transform_.children_);
    for (Transform* child : children) RefreshTree(child->gameObject());
}

void Engine::Destroy(GameObject& object) {
    if (!object.IsAlive()) return;
    const auto doom = [this](GameObject& o, auto& self) -> void {
        o.life_->state = LifeState::Doomed;
        for (auto& c : o.components_) {
            c->life_->state = LifeState::Doomed;
            routines_.StopAll(*c);
        }
        for (Transform* child : o.transform_.children_) self(child->gameObject(), self);
    };
    doom(object, doom);
    doomed_.push_back(&object);
}

void Engine::DestroyDoomed() {
    while (!doomed_.empty()) {
        std::vector<GameObject*> batch;
        const auto collect = [&](GameObject& o, auto& self) -> void {
            batch.push_back(&o);
            for (Transform* child : o.transform_.children_) self(child->gameObject(), self);
        };
        for (GameObject* root : std::exchange(doomed_, {})) collect(*root, collect);

        for (GameObject* o : batch)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (!c.live_) continue;
                c.live_ = false;
                Guarded(c, "OnDisable", [&] { c.OnDisable(); });
            }
        for (GameObject* o : batch)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
        for (GameObject* o : batch) {
            o->life_->state = LifeState::Dead;
            for (auto& c : o->components_) {
                c->life_->state = LifeState::Dead;
                routines_.StopAll(*c);
            }
        }
        routines_.Collect();
        std::erase_if(order_, [](Component* c) { return c->State() == LifeState::Dead; });
        for (GameObject* o : batch) o->transform_.Detach();
        for (Scene* scene : {active_.get(), persistent_.get()})
            std::erase_if(scene->objects_, [](const auto& o) { return o->State() == LifeState::Dead; });
    }
}

void Engine::MarkPersistent(GameObject& object) {
    Transform* root = &object.transform_;
    while (root->Parent()) root = root->Parent();
    MoveTree(root->gameObject(), *persistent_);
}

void Engine::MoveTree(GameObject& root, Scene& to) {
    Scene& from = *root.scene_;
    if (&from == &to) {
        for (Transform* child : root.transform_.children_) MoveTree(child->gameObject(), to);
        return;
    }
    const auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                                 [&](const auto& o) { return o.get() == &root; });
    to.objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    root.scene_ = &to;
    for (Transform* child : root.transform_.children_) MoveTree(child->gameObject(), to);
}

bool Engine::Findable(const Component& c) { return c.IsAlive() && c.owner_->ActiveInHierarchy(); }

GameObject* Engine::FindObject(std::string_view name) const {
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (const auto& o : scene->objects_)
            if (o->IsAlive() && o->Name() == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (const auto& o : scene->objects_)
            if (o->IsAlive() && o->CompareTag(tag) && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (const auto& o : scene->objects_)
            if (o->IsAlive() && o->CompareTag(tag) && o->ActiveInHierarchy()) found.push_back(o.get());
    return found;
}

// ---- Scenes -------------------------------------------------------------------------------

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log_.Error("no scene named '{}'", name);
        return false;
    }
    pendingLoad_ = std::string(name);
    return true;
}

void Engine::PerformLoad() {
    if (!pendingLoad_) return;
    const std::string name = *std::exchange(pendingLoad_, std::nullopt);
    // OnDestroy may create objects in the old scene; a few rounds clear those too.
    for (int round = 0; round < 4 && !active_->objects_.empty(); ++round) {
        for (const auto& o : active_->objects_)
            if (!o->transform_.Parent()) Destroy(*o);
        DestroyDoomed();
    }
    if (!active_->objects_.empty()) {
        log_.Error("objects kept appearing while scene '{}' closed; freed without their hooks",
                   active_->Name());
        for (auto& o : active_->objects_) {
            o->life_->state = LifeState::Dead;
            for (auto& c : o->components_) {
                c->life_->state = LifeState::Dead;
                routines_.StopAll(*c);
            }
        }
        routines_.Collect();
        std::erase_if(order_, [](Component* c) { return c->State() == LifeState::Dead; });
    }
    active_ = std::make_unique<Scene>(name);
    try {
        Building([&] { scenes_.find(name)->second(*this); });
    } catch (...) {
        log_.Error("building scene '{}' failed: {}", name, CurrentExceptionText());
    }
    OnSceneLoaded.Raise(*active_);
}

}  // namespace ruvo
