// EmbeddedModule: what one ruvo_module handle stands for — the module itself, the C callbacks
// it talks through (bridge, log), the text of the last refused or failed call, and the frame's
// draw list in its C form. It also knows which thread is inside a call on it and how deeply, so
// that a second thread, and calls that may not run from inside its callbacks, can be refused.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "embed/DrawListView.h"
#include "embed/ruvo.h"
#include "module/Module.h"

namespace ruvo {
class SceneRenderer;
}  // namespace ruvo

namespace ruvo::embed {

/// What ruvo_create was asked for, read from its options.
struct EmbedSettings {
    ModuleOptions module;
    ruvo_log_fn log = nullptr;
    void* logUser = nullptr;
    bool drawList = true;
};

class EmbeddedModule {
public:
    explicit EmbeddedModule(const EmbedSettings& settings);
    EmbeddedModule(const EmbeddedModule&) = delete;
    EmbeddedModule& operator=(const EmbeddedModule&) = delete;

    Module& module() { return module_; }

    /// Sends outbound messages to `send` (nullptr: they are dropped).
    void SetBridge(ruvo_message_fn send, void* user);

    /// Claims the module for the calling thread for the length of one entry point; nests when a
    /// callback calls back in on the same thread. False, and nothing changes, when another
    /// thread is inside it. HandleRegistry::Enter calls it under its lock, so a module that is
    /// being destroyed is never claimed.
    bool Claim();
    /// Ends one Claim; the last one frees the module for any thread.
    void Release();
    /// True while the claiming thread is inside more than one entry point: it is calling back
    /// in from one of the module's callbacks.
    bool InsideCallback() const { return depth_ > 1; }

    /// The text ruvo_last_error hands out.
    const std::string& error() const { return error_; }
    void ClearError() { error_.clear(); }
    /// Keeps `text` as the last error; when even that runs out of memory, a fixed text.
    void SetError(std::string_view text) noexcept;

    /// Runs one frame and marks the C draw list as out of date.
    void Frame(double seconds);
    /// The last frame's list in its C form, built on the first request after each frame.
    const ruvo_draw_list& DrawList();

private:
    Module module_;
    SceneRenderer* renderer_ = nullptr;  // owned by the engine; null without a draw list
    DrawListView view_;
    bool viewCurrent_ = false;
    std::string error_;
    std::atomic<std::thread::id> owner_;  // the thread inside an entry point, or none
    int depth_ = 0;                       // touched only by the owner
};

}  // namespace ruvo::embed
