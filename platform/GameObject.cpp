/*
 * Whether an object is active is worked out up the parent chain on demand; changes are pushed down
 * the tree by the engine, which runs the hooks.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

namespace ruvo {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the refresh, which reads it back through ActiveInHierarchy.
    activeSelf_ = active;
    engine().RefreshTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    engine().AttachComponent(*this, std::move(component));
}

void GameObject::HierarchyChanged() {
    const Transform* root = &transform_;
    while (root->Parent()) root = root->Parent();
    Scene& rootScene = root->gameObject().GetScene();
    // Moved before the refresh, so hooks it runs find the object in its root's scene.
    if (scene_ != &rootScene) engine().MoveTree(*this, rootScene);
    engine().RefreshTree(*this);
}

}  // namespace ruvo
