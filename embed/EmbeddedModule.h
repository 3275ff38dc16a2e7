// EmbeddedModule: what one ruvo_module handle stands for — the module itself, the C callbacks
// it talks through (bridge, log), the text of the last refused or failed call, and the frame's
// draw list in its C form. It also counts how deeply the host is inside calls on it, so that
// calls that may not run from inside its callbacks can be refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

    /// Held for the length of every entry point on this module; nests when a callback calls
    /// back in.
    class Entry {
    public:
        explicit Entry(EmbeddedModule& module) : module_(module) { ++module_.depth_; }
        ~Entry() { --module_.depth_; }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        EmbeddedModule& module_;
    };
    /// True while some entry point on this module is running (the host is inside a callback).
    bool Entered() const { return depth_ > 0; }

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
    int depth_ = 0;
};

}  // namespace ruvo::embed
