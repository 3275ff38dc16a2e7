#include "host/ScenesManager.h"

#include <array>
#include <stdexcept>
#include <string>

#include "host/ReactNativeCom.h"
#include "platform/Engine.h"

namespace ruvo {

std::span<const HostMethod> ScenesManager::HostMethods() const {
    static constexpr std::array<HostMethod, 1> methods{{
        {"LoadGame", HostCall<&ScenesManager::LoadGame>},
    }};
    return methods;
}

void ScenesManager::Awake() { engine().MarkPersistent(gameObject()); }

void ScenesManager::Start() { engine().screen().SetSleepTimeout(Screen::Sleep::NeverSleep); }

void ScenesManager::LoadGame(std::string_view gameName) {
    // Subscribe removes the same handler first: repeated calls never answer twice. The
    // listener stays registered when the type is refused, as the next call would register it.
    engine().OnSceneLoaded.Subscribe(this, &ScenesManager::SceneManager_OnSceneLoaded);
    const std::optional<std::string_view> sceneName = SceneOf(routes_, gameName);
    // A scene the engine does not know (an engine set up without all the games) is no valid
    // scene either.
    if (!sceneName || !engine().LoadScene(*sceneName)) throw std::runtime_error("Failed to get a valid sceneName");
}

void ScenesManager::SceneManager_OnSceneLoaded(Scene& scene) {
    engine().OnSceneLoaded.Unsubscribe(this, &ScenesManager::SceneManager_OnSceneLoaded);
    ReactNativeCom::sendToRn(engine(), std::string("GameLoaded_").append(
                                           GameTypeOf(routes_, scene.Name()).value_or("")));
}

}  // namespace ruvo
