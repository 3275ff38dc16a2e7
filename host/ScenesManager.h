// ScenesManager: the scene router. It survives every scene load, keeps the screen awake, and
// loads a game's scene by its game type (through the routes it is given), answering "GameLoaded_" + game type once the scene is
// ready. Inbound numbers follow the module's "en-US" rules everywhere (platform/NumberText.h);
// the process locale belongs to the host and is never touched.
#pragma once

#include <span>
#include <string_view>

#include "host/GameRoute.h"
#include "platform/HostObject.h"

namespace ruvo {

class Scene;

class ScenesManager : public HostObject {
public:
    /// Routes by `routes`, which must outlive it.
    explicit ScenesManager(std::span<const GameRoute> routes) : routes_(routes) {}

    std::span<const HostMethod> HostMethods() const override;

    /// Loads the scene of `gameName` in place of the game scene (at the end of the frame).
    /// Throws "Failed to get a valid sceneName" for a type without a scene.
    void LoadGame(std::string_view gameName);

protected:
    void Awake() override;
    void Start() override;

private:
    // Answers the first scene load after LoadGame, then unregisters itself.
    void SceneManager_OnSceneLoaded(Scene& scene);

    std::span<const GameRoute> routes_;
};

}  // namespace ruvo
