// HandleRegistry: the live ruvo_module handles of the process and the modules they stand for.
//
// This is the one piece of state the C interface keeps for the whole process; the only other
// one modules share is the Java bridge's link to the Java VM (embed/android/JavaLink.h). A C
// host can hand back any pointer — one already destroyed, one never created — and only a table
// that outlives every module can tell such a handle from a live one; a handle is looked up here
// on every call instead of being dereferenced. Modules may run on different threads, so the
// table is locked, and a module is claimed for the thread that enters it under the same lock,
// so that no thread finds a module that another is destroying. A handle is a number, never an
// address, and numbers are not reused, so a destroyed handle never comes to mean a module
// created later at the same address.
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
    /// The live module behind `handle`, claimed for the calling thread (EmbeddedModule::Claim;
    /// the caller releases it). nullptr with `refusal` set when there is none: RUVO_INVALID_HANDLE
    /// when the handle is not live, RUVO_BUSY when another thread is inside the module. The
    /// pointer stays valid until the claimer's Take.
    EmbeddedModule* Enter(const ruvo_module* handle, ruvo_status& refusal);
    /// Removes `handle` and hands its module back (nullptr when not live); the handle is invalid
    /// from then on, even while the module is being destroyed.
    std::unique_ptr<EmbeddedModule> Take(const ruvo_module* handle);

private:
    HandleRegistry() = default;

    std::mutex mutex_;
    std::unordered_map<std::uintptr_t, std::unique_ptr<EmbeddedModule>> live_;
    std::uintptr_t next_ = 1;
};

}  // namespace ruvo::embed
