// The engine's scenes: registration, and loads performed at the end of the frame.
#include "platform/Engine.h"
#include "platform/Failure.h"

namespace ruvo {

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log_.Error("no scene named '{}'", name);
        return false;
    }
    pendingLoad_ = std::string(name);
    return true;
}

void Engine::PerformLoad() {
    if (!pendingLoad_) return;
    const std::string name = *std::exchange(pendingLoad_, std::nullopt);
    // OnDestroy may create objects in the old scene; a few rounds clear those too.
    for (int round = 0; round < 4 && !active_->objects_.empty(); ++round) {
        for (const auto& o : active_->objects_)
            if (!o->transform_.Parent()) Destroy(*o);
        DestroyDoomed();
    }
    if (!active_->objects_.empty()) {
        log_.Error("objects kept appearing while scene '{}' closed; freed without their hooks",
                   active_->Name());
        for (auto& o : active_->objects_) Bury(*o);
        ForgetTheDead();
    }
    active_ = std::make_unique<Scene>(name);
    try {
        Building([&] { scenes_.find(name)->second(*this); });
    } catch (...) {
        log_.Error("building scene '{}' failed: {}", name, CurrentExceptionText());
    }
    OnSceneLoaded.Raise(*active_);
}

}  // namespace ruvo
