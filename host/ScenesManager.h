// ScenesManager: the scene router. It survives every scene load, keeps the screen awake, and
// loads a game's scene by its game type, answering "GameLoaded_" + game type once the scene is
// ready. Inbound numbers follow the module's "en-US" rules everywhere (platform/NumberText.h);
// the process locale belongs to the host and is never touched.
#pragma once

#include <string_view>

#include "platform/HostObject.h"

namespace ruvo {

class Scene;

class ScenesManager : public HostObject {
public:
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
};

}  // namespace ruvo
