// Test support: drives a module the way a host does — calls by object and method name, frames
// of a fixed step, a fixed seed — and records every outbound message with the game time of the
// frame or call that sent it.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "module/Module.h"

namespace ruvo::testing {

struct SentMessage {
    double at;  // game time when it was sent
    std::string text;
};

/// Records messages; `failing` makes every Send throw instead, as a broken host link would.
class RecordingBridge : public HostBridge {
public:
    explicit RecordingBridge(const Engine& engine) : engine_(engine) {}
    void Send(std::string_view message) override {
        if (failing) throw std::runtime_error("bridge unavailable");
        sent.push_back({engine_.time().Now(), std::string(message)});
    }
    bool failing = false;
    std::vector<SentMessage> sent;

private:
    const Engine& engine_;
};

class HostDriver {
public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit HostDriver(std::uint32_t seed = 5489u) : module_(ModuleOptions{seed}) {
        bridge_ = std::make_shared<RecordingBridge>(module_.engine());
        module_.AttachBridge(bridge_);
    }

    Module& module() { return module_; }
    Engine& engine() { return module_.engine(); }
    RecordingBridge& bridge() { return *bridge_; }
    const RecordingBridge& bridge() const { return *bridge_; }

    CallResult Call(std::string_view object, std::string_view method,
                    std::optional<std::string_view> argument = std::nullopt) {
        return module_.Call(object, method, argument);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) module_.Frame(kStep);
    }
    /// Runs frames until game time has advanced by `seconds`.
    void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kStep))); }

    /// The texts sent so far, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const SentMessage& m : bridge_->sent) texts.push_back(m.text);
        return texts;
    }
    /// How many messages equal to `text` were sent.
    int Count(std::string_view text) const {
        int n = 0;
        for (const SentMessage& m : bridge_->sent) n += m.text == text;
        return n;
    }
    void ClearMessages() { bridge_->sent.clear(); }

private:
    Module module_;
    std::shared_ptr<RecordingBridge> bridge_;
};

}  // namespace ruvo::testing
