// EntryObject: the last step of every game's scene — the entry object the host talks to, named
// as the host's catalogue addresses it, wired to the scene's five pieces before it wakes.
#pragma once

#include <string>
#include <type_traits>

#include "entry/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

/// The pieces of a scene its entry object hands the host's calls to.
struct EntryPieces {
    Arena& arena;
    GamePlayer& player;
    GameController& controller;
    UIHelper& uiHelper;
    AudioController& audio;
};

/// Creates the root object TManager::kObjectName (the name the host calls it by, "SurfManager")
/// holding a TManager wired to `pieces`. It is built as one template, so the manager wakes with
/// its references set.
template <class TManager>
TManager& AddEntryObject(Engine& engine, const EntryPieces& pieces) {
    static_assert(std::is_base_of_v<GameManager, TManager>);
    TManager* made = nullptr;
    engine.Instantiate(Template{std::string(TManager::kObjectName), [&](GameObject& root) {
        auto& manager = root.AddComponent<TManager>();
        manager.ArenaTransform = pieces.arena;
        manager.playerController = pieces.player;
        manager.gameController = pieces.controller;
        manager.uiHelper = pieces.uiHelper;
        manager.audioController = pieces.audio;
        made = &manager;
    }});
    return *made;
}

}  // namespace ruvo
