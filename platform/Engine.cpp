// The engine's frame loop and host link.
#include "platform/Engine.h"

#include <utility>

#include "platform/Failure.h"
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
        case CallResult::Outcome::QueueFull: return "queue full";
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
        for (auto& object : scene->objects_) Bury(*object);
}

void Engine::ReportFailure(const Object& who, const char* where, std::string_view what) const {
    log_.Error("{} of '{}' failed: {}", where, who.Name(), what);
}

// ---- Frame loop ---------------------------------------------------------------------------

void Engine::Frame(double realSeconds) {
    if (busy_ > 0 || buildDepth_ > 0) {
        log_.Error("Frame asked for while a frame, call or build is running; ignored");
        return;
    }
    Busy busy(*this);
    const double gameStep = time_.BeginFrame(realSeconds);
    RunStart();
    while (time_.BeginFixedStep()) {
        RunHook(fixedUpdates_, &Component::FixedUpdate, Component::kFixedUpdateHook, "FixedUpdate");
        // By index: a system may be added while the systems step (the first collider made in a
        // contact callback brings in physics).
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            try {
                systems_[i]->Step(Time::kFixedStep);
            } catch (...) {
                log_.Error("fixed-step system failed: {}", CurrentExceptionText());
            }
        }
        routines_.ResumeFixedStepWaits();
        time_.EndFixedStep();
    }
    RunHook(updates_, &Component::Update, Component::kUpdateHook, "Update");
    routines_.ResumeFrameWaits(gameStep > 0.0);
    RunHook(lateUpdates_, &Component::LateUpdate, Component::kLateUpdateHook, "LateUpdate");
    DestroyTimedOut();
    DestroyDoomed();
    PerformLoad();
    if (renderer_) {
        try {
            renderer_->Render(*this);
        } catch (...) {
            log_.Error("renderer failed: {}", CurrentExceptionText());
        }
    }
    input_.EndFrame();
}

void Engine::RunStart() {
    // Components created by a Start start in this same pass (the size is read each time).
    bool started = false;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& c = *unstarted_[i];
        if (c.started_ || !c.live_ || !c.IsAlive()) continue;
        c.started_ = true;
        started = true;
        Guarded(c, "Start", [&] { c.Start(); });
    }
    if (started) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Engine::RunHook(std::vector<Component*>& list, void (Component::*hook)(), unsigned char bit, const char* where) {
    // Components created during the pass have not started, so a snapshot of the count suffices.
    const std::size_t count = list.size();
    bool unused = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *list[i];
        if (!c.started_ || !c.live_ || !c.IsAlive()) continue;
        Guarded(c, where, [&] { (c.*hook)(); });
        unused = unused || (c.unusedHooks_ & bit) != 0;
    }
    if (unused) std::erase_if(list, [bit](const Component* c) { return (c->unusedHooks_ & bit) != 0; });
}

// ---- Host link ----------------------------------------------------------------------------

CallResult Engine::Call(std::string_view object, std::string_view method,
                        std::optional<std::string_view> argument) {
    using Outcome = CallResult::Outcome;
    if (busy_ > 0) {
        if (queued_.size() >= kMaxQueuedCalls) {
            if (refusedCalls_++ == 0) firstRefused_ = fmt::format("{}.{}", object, method);
            return {Outcome::QueueFull,
                    fmt::format("{} calls are already waiting for the module; this one is dropped", kMaxQueuedCalls)};
        }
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
    // Only the calls queued so far: a host that answers every message with a call that sends
    // again would otherwise never get its frame back. Later ones run after the next call or frame.
    for (std::size_t n = queued_.size(); n > 0 && !queued_.empty(); --n) {
        QueuedCall call = std::move(queued_.front());
        queued_.pop_front();
        // This runs inside ~Busy, which nothing may leave: a call that cannot even report its
        // failure (memory ran out) is dropped, with a line when one can still be written. Busy
        // while either line is written: a call the host makes from its log waits, as one made
        // from any other callback does.
        try {
            const CallResult result = Call(call.object, call.method, call.argument);
            if (result.outcome != CallResult::Outcome::Handled) {
                const Busy writing(*this);
                log_.Warning("queued call {}.{}: {} {}", call.object, call.method, OutcomeName(result.outcome),
                             result.error);
            }
        } catch (...) {
            try {
                const Busy writing(*this);
                log_.Error("queued call {}.{} dropped: {}", call.object, call.method, CurrentExceptionText());
            } catch (...) {
            }
        }
    }
    if (refusedCalls_ > 0) {
        const std::size_t refused = std::exchange(refusedCalls_, 0);
        try {
            const Busy writing(*this);
            log_.Warning("{} calls refused, the first {}: {} calls were already waiting", refused, firstRefused_,
                         kMaxQueuedCalls);
        } catch (...) {
        }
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

}  // namespace ruvo
