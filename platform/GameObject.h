// GameObject: a named thing in a scene — a tag, an active flag, a transform and components.
// Objects are created by the engine (directly, from a template, or by a scene's builder) and
// owned by their scene; Destroy frees them at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace ruvo {

class Scene;

class GameObject final : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }

    /// Own active flag; the object acts only while it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    /// Runs OnEnable/OnDisable (and a first Awake) for every component whose state changes;
    /// deactivation also ends the routines of the object and its children.
    void SetActive(bool active);

    /// Adds a component; it wakes at once, or when the template or scene being built is done.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) all.push_back(t);
        return all;
    }
    /// This object first, then its descendants depth first; inactive ones only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        VisitTree(includeInactive, [&](GameObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) all.push_back(t);
            return false;
        });
        return all;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->Parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void HierarchyChanged();
    // Depth first from this object; `visit` returns true to stop.
    template <class Visit>
    bool VisitTree(bool includeInactive, Visit&& visit) {
        if (!includeInactive && !ActiveInHierarchy()) return false;
        if (visit(*this)) return true;
        for (Transform* child : transform_.Children())
            if (child->gameObject().VisitTree(includeInactive, visit)) return true;
        return false;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    Transform transform_{*this};
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ruvo
