/*
 * Maps handle numbers to the modules they own, with Add, Enter and Take each holding the one mutex
 * throughout.
 */
#include "embed/HandleRegistry.h"

#include <utility>

namespace ruvo::embed {

namespace {

std::uintptr_t Key(const ruvo_module* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

HandleRegistry& HandleRegistry::Instance() {
    static HandleRegistry* const registry = new HandleRegistry;
    return *registry;
}

ruvo_module* HandleRegistry::Add(std::unique_ptr<EmbeddedModule> module) {
    const std::lock_guard lock(mutex_);
    // Only a 32-bit process that has created four billion modules wraps; 0 stays NULL, and a
    // number still in use is skipped.
    while (next_ == 0 || live_.contains(next_)) ++next_;
    // Counts 1, 2, 3; the step comes before the insert, so a throwing emplace skips a number.
    const std::uintptr_t key = next_++;
    live_.emplace(key, std::move(module));
    return reinterpret_cast<ruvo_module*>(key);
}

EmbeddedModule* HandleRegistry::Enter(const ruvo_module* handle, ruvo_status& refusal) {
    const std::lock_guard lock(mutex_);
    const auto it = live_.find(Key(handle));
    if (it == live_.end()) {
        refusal = RUVO_INVALID_HANDLE;
        return nullptr;
    }
    // Claim fails at once instead of waiting, so a busy module does not hold up calls on other
    // handles.
    if (!it->second->Claim()) {
        refusal = RUVO_BUSY;
        return nullptr;
    }
    return it->second.get();
}

// Checks no claim itself: ruvo_destroy calls it while holding one.
std::unique_ptr<EmbeddedModule> HandleRegistry::Take(const ruvo_module* handle) {
    const std::lock_guard lock(mutex_);
    const auto it = live_.find(Key(handle));
    if (it == live_.end()) return nullptr;
    // Moved out first, since erasing an owning entry would run the module's destructor under the
    // lock, and a callback re-entering the registry would deadlock.
    std::unique_ptr<EmbeddedModule> module = std::move(it->second);
    live_.erase(it);
    return module;
}

}  // namespace ruvo::embed
