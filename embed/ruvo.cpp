// The exported functions of ruvo.h. Each one looks its handle up in the registry, refuses bad
// input before anything reaches the module, and catches everything the module may throw, so no
// exception ever crosses into the C host.
#include "embed/ruvo.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "embed/EmbeddedModule.h"
#include "embed/HandleRegistry.h"
#ifdef RUVO_WITH_JAVA_BRIDGE
#include "embed/android/JavaBridge.h"
#endif
#include "platform/Utf8.h"
#include "platform/ui/Pointer.h"

namespace ruvo::embed {
namespace {

constexpr std::int32_t kMaxScreenSide = 32768;
static_assert(RUVO_MAX_QUEUED_CALLS == ruvo::Engine::kMaxQueuedCalls);

/// Whether an entry point may run while the host is inside one of the module's callbacks.
enum class FromCallback { Allowed, Refused };

// Stores the reason and passes the status through, so a check can refuse in one return statement;
// ruvo_last_error hands the text out later.
ruvo_status Refuse(EmbeddedModule& module, ruvo_status status, std::string_view why) {
    module.SetError(why);
    return status;
}

/// The live module behind a handle, claimed for this thread while the entry point runs.
class Entered {
public:
    explicit Entered(ruvo_module* handle) : module_(HandleRegistry::Instance().Enter(handle, refusal_)) {}
    ~Entered() {
        if (module_) module_->Release();
    }
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;

    /// nullptr when refused.
    EmbeddedModule* module() const { return module_; }
    ruvo_status refusal() const { return refusal_; }

private:
    ruvo_status refusal_ = RUVO_OK;
    EmbeddedModule* module_;
};

/// Runs `body` on `module` with its last error cleared first; every exception becomes a status
/// and an error text.
template <class Body>
ruvo_status Guarded(EmbeddedModule& module, Body& body) noexcept {
    try {
        module.ClearError();
        return body(module);
    } catch (const std::bad_alloc&) {
        module.SetError("out of memory");
        return RUVO_OUT_OF_MEMORY;
    } catch (const std::exception& e) {
        module.SetError(e.what());
        return RUVO_INTERNAL_ERROR;
    } catch (...) {
        module.SetError("unknown error");
        return RUVO_INTERNAL_ERROR;
    }
}

/// Runs `body` guarded on the live module behind `handle`, while this thread holds it. A module
/// another thread is inside is refused with RUVO_BUSY and no text: its error belongs to that
/// thread's call.
template <class Body>
ruvo_status OnModule(ruvo_module* handle, FromCallback fromCallback, Body&& body) noexcept {
    try {
        const Entered entered(handle);
        EmbeddedModule* module = entered.module();
        if (!module) return entered.refusal();
        if (fromCallback == FromCallback::Refused && module->InsideCallback())
            return Refuse(*module, RUVO_BUSY, "not allowed from inside one of the module's callbacks");
        return Guarded(*module, body);
    } catch (...) {
        return RUVO_INTERNAL_ERROR;  // the registry's lock failed
    }
}

/// Reads one NUL-terminated text of the host into `out`, never looking further than `maxBytes`
/// + 1 bytes for its end.
ruvo_status ReadText(EmbeddedModule& module, const char* text, std::size_t maxBytes, std::string_view what,
                     std::string_view& out) {
    if (!text) return Refuse(module, RUVO_INVALID_ARGUMENT, fmt::format("the {} is NULL", what));
    // The one extra byte tells a text that just fits from one that is too long: with a limit of 4,
    // "abcd" gives 4 and passes, while "abcde" gives 5 and is refused however long it really is.
    const std::size_t length = strnlen(text, maxBytes + 1);
    if (length > maxBytes)
        return Refuse(module, RUVO_TOO_LONG, fmt::format("the {} is longer than {} bytes", what, maxBytes));
    // The view borrows the host's bytes and is valid only as long as they are. It is set before
    // the UTF-8 check, so callers must not use it unless the status is RUVO_OK.
    out = std::string_view(text, length);
    if (!IsUtf8(out)) return Refuse(module, RUVO_NOT_UTF8, fmt::format("the {} is not valid UTF-8", what));
    return RUVO_OK;
}

ruvo_status ToStatus(EmbeddedModule& module, const CallResult& result) {
    switch (result.outcome) {
        case CallResult::Outcome::Handled: return RUVO_OK;
        case CallResult::Outcome::Queued: return RUVO_QUEUED;
        case CallResult::Outcome::QueueFull: return Refuse(module, RUVO_QUEUE_FULL, result.error);
        case CallResult::Outcome::NoSuchObject:
            return Refuse(module, RUVO_NO_SUCH_OBJECT, ruvo_status_text(RUVO_NO_SUCH_OBJECT));
        case CallResult::Outcome::NoSuchMethod:
            return Refuse(module, RUVO_NO_SUCH_METHOD, ruvo_status_text(RUVO_NO_SUCH_METHOD));
        case CallResult::Outcome::Failed:
            return Refuse(module, RUVO_CALL_FAILED, result.error.empty() ? std::string_view("failed") : result.error);
    }
    return Refuse(module, RUVO_INTERNAL_ERROR, "unknown call outcome");
}

/// The settings `options` asks for, or a status refusing it.
ruvo_status ReadOptions(const ruvo_options* options, EmbedSettings& settings) {
    // NULL is valid and keeps the settings as they were constructed.
    if (!options) return RUVO_OK;
    // Checked before the other fields are read, because a smaller struct may end before them. A
    // larger one is accepted and its extra bytes are ignored.
    if (options->size < sizeof(ruvo_options)) return RUVO_INVALID_ARGUMENT;
    // Unknown flag bits are refused rather than silently ignored.
    if ((options->flags & ~RUVO_OPTION_NO_DRAW_LIST) != 0) return RUVO_INVALID_ARGUMENT;
    settings.module.seed = options->seed;
    settings.log = options->log;
    settings.logUser = options->log_user;
    settings.drawList = (options->flags & RUVO_OPTION_NO_DRAW_LIST) == 0;
    return RUVO_OK;
}

}  // namespace
}  // namespace ruvo::embed

using namespace ruvo::embed;

extern "C" {

const char* ruvo_status_text(ruvo_status status) {
    // A C host may pass any value of the enum's integer type, more than a C++ ruvo_status may
    // hold: its bits are read as that integer, never as the enum.
    std::underlying_type_t<ruvo_status> code;
    std::memcpy(&code, &status, sizeof code);
    switch (code) {
        case RUVO_OK: return "ok";
        case RUVO_QUEUED: return "queued";
        case RUVO_NO_SUCH_OBJECT: return "no such object";
        case RUVO_NO_SUCH_METHOD: return "no such method";
        case RUVO_CALL_FAILED: return "call failed";
        case RUVO_INVALID_ARGUMENT: return "invalid argument";
        case RUVO_NOT_UTF8: return "not UTF-8";
        case RUVO_TOO_LONG: return "too long";
        case RUVO_INVALID_HANDLE: return "invalid handle";
        case RUVO_BUSY: return "busy";
        case RUVO_OUT_OF_MEMORY: return "out of memory";
        case RUVO_INTERNAL_ERROR: return "internal error";
        case RUVO_QUEUE_FULL: return "queue full";
        default: break;
    }
    return "unknown status";
}

// Version 1.2.3 gives 0x010203, so versions compare as plain integers as long as minor and patch
// stay below 256.
uint32_t ruvo_version(void) {
    return (static_cast<uint32_t>(RUVO_VERSION_MAJOR) << 16) | (static_cast<uint32_t>(RUVO_VERSION_MINOR) << 8) |
           static_cast<uint32_t>(RUVO_VERSION_PATCH);
}

const char* ruvo_version_text(void) { return RUVO_VERSION_TEXT; }

ruvo_status ruvo_options_init(ruvo_options* options) {
    if (!options) return RUVO_INVALID_ARGUMENT;
    *options = ruvo_options{};
    // ReadOptions refuses a struct whose size was left at 0.
    options->size = sizeof(ruvo_options);
    // Read from a default ModuleOptions, so a change of that default also reaches hosts that start
    // from this function.
    options->seed = ruvo::ModuleOptions{}.seed;
    return RUVO_OK;
}

ruvo_status ruvo_create(const ruvo_options* options, ruvo_module** out) {
    if (!out) return RUVO_INVALID_ARGUMENT;
    *out = nullptr;
    // OnModule needs a handle, which does not exist yet, so creation catches its own exceptions
    // and failures carry a status but no error text. `out` stays NULL on each of them.
    try {
        EmbedSettings settings;
        if (const ruvo_status status = ReadOptions(options, settings); status != RUVO_OK) return status;
        auto module = std::make_unique<EmbeddedModule>(settings);
#ifdef RUVO_WITH_JAVA_BRIDGE
        // Attached before the module is registered, so no call through the handle can find it
        // without the bridge. When no Java method is linked, the module is created all the same.
        if (auto java = ruvo::AttachedJavaBridge()) module->module().AttachBridge(java);
#endif
        *out = HandleRegistry::Instance().Add(std::move(module));
        return RUVO_OK;
    } catch (const std::bad_alloc&) {
        return RUVO_OUT_OF_MEMORY;
    } catch (...) {
        return RUVO_INTERNAL_ERROR;
    }
}

ruvo_status ruvo_destroy(ruvo_module* handle) {
    // Kept outside the lambda because OnModule still holds an Entry on the module until the body
    // returns; the body therefore only moves the ownership out.
    std::unique_ptr<EmbeddedModule> module;
    const ruvo_status status = OnModule(handle, FromCallback::Refused, [&](EmbeddedModule&) {
        module = HandleRegistry::Instance().Take(handle);
        return RUVO_OK;
    });
    // A second destroy of the same handle ends here with RUVO_INVALID_HANDLE, and one from inside
    // a callback with RUVO_BUSY, the module still alive.
    if (status != RUVO_OK) return status;
    // Destroyed after the entry above has ended (destructors do not throw): the handle is
    // already invalid, so callbacks the closing scenes make cannot reach this module.
    module.reset();
    return RUVO_OK;
}

ruvo_status ruvo_set_bridge(ruvo_module* handle, ruvo_message_fn send, void* user) {
    return OnModule(handle, FromCallback::Allowed, [&](EmbeddedModule& module) {
        module.SetBridge(send, user);
        return RUVO_OK;
    });
}

ruvo_status ruvo_call(ruvo_module* handle, const char* object, const char* method, const char* argument) {
    return OnModule(handle, FromCallback::Allowed, [&](EmbeddedModule& module) {
        std::string_view objectName, methodName;
        if (const ruvo_status s = ReadText(module, object, RUVO_MAX_NAME_BYTES, "object name", objectName); s != RUVO_OK)
            return s;
        if (const ruvo_status s = ReadText(module, method, RUVO_MAX_NAME_BYTES, "method name", methodName); s != RUVO_OK)
            return s;
        // Keeps a missing argument apart from an empty one: NULL stays nullopt, while "" becomes
        // an empty view.
        std::optional<std::string_view> argumentText;
        if (argument) {
            // emplace() creates the view inside the optional and returns a reference to it, which
            // ReadText then fills.
            if (const ruvo_status s =
                    ReadText(module, argument, RUVO_MAX_ARGUMENT_BYTES, "argument", argumentText.emplace());
                s != RUVO_OK)
                return s;
        }
        // Reached only after every text has passed its checks, so a bad argument never leaves a
        // call half made.
        return ToStatus(module, module.module().Call(objectName, methodName, argumentText));
    });
}

ruvo_status ruvo_last_error(ruvo_module* handle, const char** text, size_t* length) {
    try {
        const Entered entered(handle);
        const EmbeddedModule* module = entered.module();
        if (!module) return entered.refusal();
        if (!text) return RUVO_INVALID_ARGUMENT;
        *text = module->error().c_str();
        if (length) *length = module->error().size();
        return RUVO_OK;
    } catch (...) {
        return RUVO_INTERNAL_ERROR;
    }
}

ruvo_status ruvo_frame(ruvo_module* handle, double seconds) {
    return OnModule(handle, FromCallback::Refused, [&](EmbeddedModule& module) {
        // NaN needs the isfinite test, since NaN < 0.0 is false and would let it through. A step
        // of 0 is accepted.
        if (!std::isfinite(seconds) || seconds < 0.0)
            return Refuse(module, RUVO_INVALID_ARGUMENT,
                          fmt::format("a frame's time step must be a finite number of seconds, 0 or more, not {}",
                                      seconds));
        module.Frame(seconds);
        return RUVO_OK;
    });
}

ruvo_status ruvo_set_screen_size(ruvo_module* handle, int32_t width, int32_t height) {
    return OnModule(handle, FromCallback::Allowed, [&](EmbeddedModule& module) {
        // Both ends are included: 0 and 32768 pass, -1 and 32769 are refused, and a refused size
        // leaves the screen as it was.
        if (width < 0 || height < 0 || width > kMaxScreenSide || height > kMaxScreenSide)
            return Refuse(module, RUVO_INVALID_ARGUMENT,
                          fmt::format("a screen of {} × {} pixels; each side must be 0 to {}", width, height,
                                      kMaxScreenSide));
        module.module().engine().screen().SetSize(width, height);
        return RUVO_OK;
    });
}

ruvo_status ruvo_click(ruvo_module* handle, float x, float y, int32_t* pressed) {
    // Cleared before the handle is looked up, so it reads 0 after any failure too.
    if (pressed) *pressed = 0;
    return OnModule(handle, FromCallback::Refused, [&](EmbeddedModule& module) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return Refuse(module, RUVO_INVALID_ARGUMENT, "a click's coordinates must be finite");
        const ruvo::ui::ClickResult result = ruvo::ui::Click(module.module().engine(), {x, y});
        // RUVO_OK only says that the click was processed; whether it pressed something is told
        // here alone.
        if (pressed) *pressed = result.outcome == ruvo::ui::ClickResult::Outcome::Clicked ? 1 : 0;
        return RUVO_OK;
    });
}

ruvo_status ruvo_get_keep_screen_awake(ruvo_module* handle, int32_t* keep_awake) {
    if (keep_awake) *keep_awake = 0;
    return OnModule(handle, FromCallback::Allowed, [&](EmbeddedModule& module) {
        if (!keep_awake) return Refuse(module, RUVO_INVALID_ARGUMENT, "the place for the answer is NULL");
        *keep_awake = module.module().engine().screen().SleepTimeout() == ruvo::Screen::Sleep::NeverSleep ? 1 : 0;
        return RUVO_OK;
    });
}

ruvo_status ruvo_get_draw_list(ruvo_module* handle, const ruvo_draw_list** out) {
    if (out) *out = nullptr;
    return OnModule(handle, FromCallback::Allowed, [&](EmbeddedModule& module) {
        // Checked inside the body rather than up front, so that the refusal can leave an error
        // text on the module. On success the host gets a pointer to the module's list, not a copy,
        // and must not use it after ruvo_destroy.
        if (!out) return Refuse(module, RUVO_INVALID_ARGUMENT, "the place for the list is NULL");
        *out = &module.DrawList();
        return RUVO_OK;
    });
}

}  // extern "C"
