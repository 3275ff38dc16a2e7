// Failure containment for the engine's own files: a callback that throws is caught where it was
// called, logged against its object, and the frame goes on.
#pragma once

#include <exception>
#include <string>

#include "platform/Object.h"

namespace ruvo {

/// The message of the exception being handled.
inline std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

/// Runs `call`; a failure is logged as a failure of `where` in `who`.
template <class F>
void Guarded(const Object& who, const char* where, F&& call) {
    try {
        call();
    } catch (...) {
        ReportCurrentFailure(who, where);
    }
}

}  // namespace ruvo
