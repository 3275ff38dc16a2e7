#include "embed/EmbeddedModule.h"

#include <memory>
#include <utility>

#include "platform/render/SceneRenderer.h"

namespace ruvo::embed {

namespace {

int32_t ToC(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return RUVO_LOG_INFO;
        case LogLevel::Warning: return RUVO_LOG_WARNING;
        case LogLevel::Error: return RUVO_LOG_ERROR;
    }
    return RUVO_LOG_ERROR;
}

/// Hands each message to a C callback as a NUL-terminated copy, so a C host may treat it as a
/// C string.
class CallbackBridge final : public HostBridge {
public:
    CallbackBridge(ruvo_message_fn send, void* user) : send_(send), user_(user) {}
    void Send(std::string_view message) override {
        const std::string text(message);
        send_(user_, text.c_str(), text.size());
    }

private:
    ruvo_message_fn send_;
    void* user_;
};

}  // namespace

EmbeddedModule::EmbeddedModule(const EmbedSettings& settings) : module_(settings.module) {
    if (settings.log) {
        module_.engine().log().SetSink([log = settings.log, user = settings.logUser](LogLevel level,
                                                                                     std::string_view line) {
            const std::string text(line);
            log(user, ToC(level), text.c_str(), text.size());
        });
    }
    if (settings.drawList) {
        auto renderer = std::make_unique<SceneRenderer>();
        renderer_ = renderer.get();
        module_.engine().AttachRenderer(std::move(renderer));
    }
}

void EmbeddedModule::SetBridge(ruvo_message_fn send, void* user) {
    module_.AttachBridge(send ? std::make_shared<CallbackBridge>(send, user) : nullptr);
}

bool EmbeddedModule::Claim() {
    const std::thread::id self = std::this_thread::get_id();
    // Only this thread ever stores its own id, so finding it there means a nested entry.
    if (owner_.load(std::memory_order_relaxed) != self) {
        std::thread::id none;
        if (!owner_.compare_exchange_strong(none, self, std::memory_order_acquire)) return false;
    }
    ++depth_;
    return true;
}

void EmbeddedModule::Release() {
    if (--depth_ == 0) owner_.store(std::thread::id{}, std::memory_order_release);
}

void EmbeddedModule::SetError(std::string_view text) noexcept {
    try {
        error_.assign(text);
    } catch (...) {
        // Cleared, the string keeps its capacity (never less than its small buffer of 15 bytes),
        // so this shorter fixed text needs no allocation.
        error_.clear();
        error_.assign("out of memory");
    }
}

void EmbeddedModule::Frame(double seconds) {
    // Also after: a callback during the frame may have asked for the view of the list that this
    // frame's render then replaced.
    viewCurrent_ = false;
    module_.Frame(seconds);
    viewCurrent_ = false;
}

const ruvo_draw_list& EmbeddedModule::DrawList() {
    if (renderer_ && !viewCurrent_) {
        view_.Build(renderer_->list());
        viewCurrent_ = true;
    }
    return view_.view();
}

}  // namespace ruvo::embed
