// HandleRegistry: the live ruvo_module handles of the process and the modules they stand for.
//
// This is the one piece of state the C interface keeps for the whole process; the only other
// one modules share is the Java bridge's link to the Java VM (embed/android/JavaLink.h). A C
// host can hand back any pointer — one already destroyed, one never created — and only a table
// that outlives every module can tell such a handle from a live one; a handle is looked up here
// on every call instead of being dereferenced. Modules may run on different threads, so the
// table is locked. A handle is a number, never an address, and numbers are not reused, so a
// destroyed handle never comes to mean a module created later at the same address.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "embed/EmbeddedModule.h"
#include "embed/ruvo.h"

namespace ruvo::embed {

class HandleRegistry {
public:
    /// The process's registry. It is never destroyed, so a module a host leaves alive at exit is
    /// not torn down behind its back while other static objects are already gone.
    static HandleRegistry& Instance();

    /// Takes ownership of `module` and returns its new handle.
    ruvo_module* Add(std::unique_ptr<EmbeddedModule> module);
    /// The live module behind `handle`, or nullptr. The pointer stays valid until Take.
    EmbeddedModule* Find(const ruvo_module* handle) const;
    /// Removes `handle` and hands its module back (nullptr when not live); the handle is invalid
    /// from then on, even while the module is being destroyed.
    std::unique_ptr<EmbeddedModule> Take(const ruvo_module* handle);

private:
    HandleRegistry() = default;

    mutable std::mutex mutex_;
    std::unordered_map<std::uintptr_t, std::unique_ptr<EmbeddedModule>> live_;
    std::uintptr_t next_ = 1;
};

}  // namespace ruvo::embed
