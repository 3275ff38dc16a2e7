#include "platform/Log.h"

namespace ruvo {

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) const {
    if (!sink_) return;
    // A failing sink must not take the frame down with it.
    try {
        sink_(level, line);
    } catch (...) {
    }
}

}  // namespace ruvo
