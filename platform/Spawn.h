// Spawn: a copy of a template that must carry a given component on its root — what every
// spawner and layout in the games makes. A template set up without it is a scene's mistake:
// its copy is destroyed at once, so no half-made piece enters the game.
#pragma once

#include "platform/Engine.h"
#include "platform/GameObject.h"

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

}  // namespace ruvo
