// Test support: a host of the C interface — a module created through ruvo_create, a bridge
// callback that records every message (and may run a reaction inside the callback, as a host
// answering a message would), a log callback that records every line, and the handshake steps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "embed/ruvo.h"

namespace ruvo::testing {

struct LogLine {
    int32_t level;
    std::string text;
};

/// What the callbacks saw. `onMessage` runs inside the bridge callback, after the message is
/// recorded; `onLine` likewise inside the log callback.
struct CallbackLog {
    std::vector<std::string> messages;
    std::vector<LogLine> lines;
    std::function<void(std::string_view)> onMessage;
    std::function<void(std::string_view)> onLine;

    static void Message(void* user, const char* text, size_t length) {
        auto& self = *static_cast<CallbackLog*>(user);
        self.messages.emplace_back(text, length);
        if (self.onMessage) self.onMessage(self.messages.back());
    }
    static void Line(void* user, int32_t level, const char* text, size_t length) {
        auto& self = *static_cast<CallbackLog*>(user);
        self.lines.push_back({level, std::string(text, length)});
        if (self.onLine) self.onLine(self.lines.back().text);
    }

    int Count(std::string_view text) const {
        int n = 0;
        for (const std::string& m : messages) n += m == text;
        return n;
    }
    bool Logged(std::string_view part) const {
        for (const LogLine& line : lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
};

/// One module with a recording bridge and log, destroyed with the host.
class CHost {
public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit CHost(ruvo_options options = DefaultOptions()) {
        options.log = &CallbackLog::Line;
        options.log_user = &log_;
        EXPECT_EQ(ruvo_create(&options, &module_), RUVO_OK);
        EXPECT_EQ(ruvo_set_bridge(module_, &CallbackLog::Message, &log_), RUVO_OK);
    }
    ~CHost() {
        if (module_) ruvo_destroy(module_);
    }
    CHost(const CHost&) = delete;
    CHost& operator=(const CHost&) = delete;

    static ruvo_options DefaultOptions() {
        ruvo_options options;
        ruvo_options_init(&options);
        return options;
    }

    ruvo_module* module() const { return module_; }
    CallbackLog& log() { return log_; }
    const std::vector<std::string>& messages() const { return log_.messages; }

    ruvo_status Call(const char* object, const char* method, const char* argument = nullptr) {
        return ruvo_call(module_, object, method, argument);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(ruvo_frame(module_, kStep), RUVO_OK);
    }
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }
    /// ruvo_last_error's text.
    std::string Error() const {
        const char* text = nullptr;
        size_t length = 0;
        if (ruvo_last_error(module_, &text, &length) != RUVO_OK) return "<no handle>";
        return std::string(text, length);
    }

    /// The start-up handshake and the loading of a game, as the protocol orders them.
    void LoadGame(const char* gameType) {
        Frames(1);
        ASSERT_EQ(Call("IntroManager", "UnityLoadedAck"), RUVO_OK);
        ASSERT_EQ(Call("ScenesManager", "LoadGame", gameType), RUVO_OK);
        Frames(1);
    }
    /// LoadGame of Surf, then initGame and startGame with `config` on its entry object, the
    /// texts written out as a host app writes them.
    void StartSurf(const char* config) {
        LoadGame("KANGAROO_SURFING");
        ASSERT_EQ(Call("SurfManager", "initGame"), RUVO_OK);
        ASSERT_EQ(Call("SurfManager", "startGame", config), RUVO_OK);
    }

private:
    CallbackLog log_;
    ruvo_module* module_ = nullptr;
};

/// A short Surf match: one set of two seconds.
inline constexpr const char* kShortSurf =
    R"({"durationSec":2,"isActivity":true,"trainingType":"PLAIN","setConfigs":[{"target":10,"errorMargin":0.1}],)"
    R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8})";

}  // namespace ruvo::testing
