// EntryObject: the last step of every game's scene — the entry object the host talks to, named
// as the host's catalogue addresses it, wired to the game's controller and to the scene's
// match context before it wakes.
#pragma once

#include <string>
#include <type_traits>

#include "entry/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

/// Creates the root object TManager::kObjectName (the name the host calls it by, "SurfManager")
/// holding a TManager wired to `controller` and to the context of `pieces`. It is built as one
/// template, so the manager wakes with its references set.
template <class TManager>
TManager& AddEntryObject(Engine& engine, GameControllerFor<typename TManager::Types>& controller,
                         const typename GameContext<typename TManager::Types>::Pieces& pieces) {
    static_assert(std::is_base_of_v<GameManagerFor<typename TManager::Types>, TManager>);
    const GameContext<typename TManager::Types> context(pieces);
    TManager* made = nullptr;
    engine.Instantiate(Template{std::string(TManager::kObjectName), [&](GameObject& root) {
        auto& manager = root.AddComponent<TManager>();
        manager.Wire(controller, context);
        made = &manager;
    }});
    return *made;
}

}  // namespace ruvo
