// Scene: the set of game objects loaded together. The engine keeps one loaded game scene and one
// scene of objects that survive loads; a scene is built by a named builder (see Engine).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace ruvo {

class Engine;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    /// Every object of the scene in creation order, children included, doomed ones too.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

private:
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

/// Builds a scene's objects through the engine; the new scene is the active one meanwhile.
using SceneBuilder = std::function<void(Engine&)>;

/// A named factory for an object tree (a prefab). Cloning creates the root object with the
/// template's name under the given parent and lets `build` fill it; every object made gets a
/// fresh instance id, and the tree wakes once it is complete.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace ruvo
