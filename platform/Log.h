// Log: the module's one log. Lines go to a sink the embedder (or a test) attaches; with no sink
// they are dropped. The games write marker lines here ("SET ENDED", "MATCH ENDED").
#pragma once

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace ruvo {

enum class LogLevel { Info, Warning, Error };

/// "info", "warning" or "error".
std::string_view LevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    /// Replaces the sink; an empty sink drops every line.
    void SetSink(Sink sink) { sink_ = std::move(sink); }

    void Write(LogLevel level, std::string_view line) const;
    void Info(std::string_view line) const { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) const { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) const { Write(LogLevel::Error, line); }

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Sink sink_;
};

/// What one component has warned about, so that each distinct warning is logged once (and at
/// most kMax different ones): game code may repeat a bad call every frame.
class WarnedOnce {
public:
    static constexpr std::size_t kMax = 100;

    void Warn(const Log& log, std::string line) {
        if (lines_.size() >= kMax || lines_.contains(line)) return;
        log.Warning(line);
        lines_.insert(std::move(line));
    }

private:
    std::set<std::string, std::less<>> lines_;
};

}  // namespace ruvo
