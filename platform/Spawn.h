// Spawn: a copy of a template that must carry a given component on its root — what every
// spawner and layout in the games makes. A template set up without it is a scene's mistake:
// its copy is destroyed at once, so no half-made piece enters the game. A spawner keeps what it
// made in a SpawnedList, for whoever reads them (an autopilot) without searching the scene.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace ruvo {

/// Clones `from` under `parent` and returns its root's T; nullptr, with the copy destroyed,
/// when the root has no T.
template <class T>
T* InstantiateWith(Engine& engine, const Template& from, Transform* parent = nullptr) {
    GameObject& copy = engine.Instantiate(from, parent);
    if (T* piece = copy.GetComponent<T>()) return piece;
    engine.Destroy(copy);
    return nullptr;
}

/// The copies a spawner made, in the order it made them; those gone are dropped at the next Add
/// (and read as empty until then).
class SpawnedList {
public:
    void Add(GameObject& copy) {
        std::erase_if(copies_, [](const Ref<GameObject>& gone) { return !gone.IsAlive(); });
        copies_.emplace_back(copy);
    }
    const std::vector<Ref<GameObject>>& copies() const { return copies_; }

private:
    std::vector<Ref<GameObject>> copies_;
};

}  // namespace ruvo
