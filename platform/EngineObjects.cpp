// The engine's objects: creation, waking, activation, destruction at the end of the frame, and
// lookups.
#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Failure.h"

namespace ruvo {

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().GetScene() : *active_;
    auto created = std::make_unique<GameObject>(std::move(name), scene);
    GameObject& object = *created;
    object.engine_ = this;
    object.instanceId_ = nextInstanceId_++;
    scene.objects_.push_back(std::move(created));
    if (parent && !parent->gameObject().IsAlive()) {
        // Born into a doomed tree: it dies with it, but unlinked, since the tree may be freed
        // before it is.
        Destroy(object);
    } else if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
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

void Engine::Building(const std::function<void()>& build) {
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
    // Taken out first: an Awake that builds more wakes its own tree, not the rest of this one.
    const std::vector<Component*> waking = std::exchange(pendingWake_, {});
    for (Component* c : waking) {
        c->pendingWake_ = false;
        Refresh(*c);
    }
}

void Engine::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = &owner;
    c.engine_ = this;
    c.instanceId_ = nextInstanceId_++;
    if (!owner.IsAlive()) c.life_->state = owner.State();
    owner.components_.push_back(std::move(component));
    order_.push_back(&c);
    for (TypeIndex& index : typeIndexes_)
        if (void* asType = index.cast(&c)) index.members.push_back({&c, asType});
    for (auto* list : {&unstarted_, &fixedUpdates_, &updates_, &lateUpdates_}) list->push_back(&c);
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
    // Deactivation ends the routines now, whatever the hooks below switch back on.
    if (!owner.ActiveInHierarchy()) routines_.StopAll(c);
    if (owner.ActiveInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Re-read after each hook: it may have changed what the next depends on. A component doomed
    // meanwhile is disabled at the end of the frame, with the rest of its object.
    if (!c.IsAlive()) return;
    const bool wanted = c.enabled_ && owner.ActiveInHierarchy();
    if (wanted && !c.live_) {
        c.live_ = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!wanted && c.live_) {
        c.live_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Engine::RefreshTree(GameObject& object) {
    if (!object.IsAlive()) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
    const std::vector<Transform*> children(object.transform_.children_);
    for (Transform* child : children) RefreshTree(child->gameObject());
}

void Engine::DestroyAfter(GameObject& object, float seconds) {
    const double delay = std::isfinite(seconds) && seconds > 0.0f ? Time::ToSeconds(seconds) : 0.0;
    timedDestroys_.push_back({object, time_.FrameTime() + delay});
}

void Engine::DestroyTimedOut() {
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
        if (!t.object.IsAlive()) return true;
        if (time_.FrameTime() + Time::kTolerance < t.at) return false;
        Destroy(*t.object.Get());
        return true;
    });
}

void Engine::Destroy(GameObject& object) {
    if (!object.IsAlive()) return;
    std::vector<GameObject*> tree;
    object.VisitTree(true, [&](GameObject& o) {
        o.life_->state = LifeState::Doomed;
        for (auto& c : o.components_) {
            c->life_->state = LifeState::Doomed;
            routines_.StopAll(*c);
        }
        tree.push_back(&o);
        return false;
    });
    // Descendants doomed earlier are freed with this tree now, not as roots of their own.
    std::erase_if(doomed_, [&](GameObject* root) { return root->transform_.IsChildOf(object.transform_); });
    doomed_.push_back(&object);
    // Systems let go at once (physics takes the bodies out), with the whole tree already doomed.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        for (GameObject* o : tree) {
            try {
                systems_[i]->ObjectDoomed(*o);
            } catch (...) {
                log_.Error("fixed-step system failed: {}", CurrentExceptionText());
            }
        }
}

void Engine::SystemsBeforeFree() {
    // What the systems report here (physics exits) may destroy more objects, whose partners must
    // hear of them too before anything is freed: repeat while that happens, a bounded number of
    // rounds.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        const std::size_t doomed = doomed_.size();
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            try {
                systems_[i]->BeforeFree();
            } catch (...) {
                log_.Error("fixed-step system failed: {}", CurrentExceptionText());
            }
        }
        if (doomed_.size() == doomed) return;
    }
    log_.Warning("objects kept being destroyed while their partners were told; the rest go untold");
}

void Engine::DestroyDoomed() {
    for (;;) {
        // Partners of the doomed hear of them (physics exits) while they can still be read.
        SystemsBeforeFree();
        if (doomed_.empty()) break;
        std::vector<GameObject*> batch;
        for (GameObject* root : std::exchange(doomed_, {}))
            root->VisitTree(true, [&](GameObject& o) { return batch.push_back(&o), false; });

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
        for (GameObject* o : batch) Bury(*o);
        ForgetTheDead();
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
    root.VisitTree(true, [&](GameObject& o) {
        Scene& from = *o.scene_;
        if (&from == &to) return false;
        const auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                                     [&](const auto& owned) { return owned.get() == &o; });
        to.objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o.scene_ = &to;
        return false;
    });
}

bool Engine::Findable(const Component& c) { return c.IsAlive() && c.owner_->ActiveInHierarchy(); }

const Engine::TypeIndex& Engine::IndexOf(TypeCast cast) const {
    for (const TypeIndex& index : typeIndexes_)
        if (index.cast == cast) return index;
    TypeIndex& index = typeIndexes_.emplace_back(TypeIndex{cast, {}});
    for (Component* c : order_)
        if (void* asType = cast(c)) index.members.push_back({c, asType});
    return index;
}

GameObject* Engine::FindObject(std::string_view name) const {
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (const auto& o : scene->objects_)
            if (o->IsAlive() && o->Name() == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    const std::vector<GameObject*> found = FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (const auto& o : scene->objects_)
            if (o->IsAlive() && o->CompareTag(tag) && o->ActiveInHierarchy()) found.push_back(o.get());
    return found;
}

void Engine::Bury(GameObject& object) {
    object.life_->state = LifeState::Dead;
    for (auto& c : object.components_) {
        c->life_->state = LifeState::Dead;
        routines_.StopAll(*c);
    }
}

void Engine::ForgetTheDead() {
    routines_.Collect();
    const auto dead = [](const Component* c) { return c->State() == LifeState::Dead; };
    for (auto* list : {&order_, &unstarted_, &fixedUpdates_, &updates_, &lateUpdates_}) std::erase_if(*list, dead);
    for (TypeIndex& index : typeIndexes_)
        std::erase_if(index.members, [&](const TypeIndex::Member& m) { return dead(m.component); });
}

}  // namespace ruvo
