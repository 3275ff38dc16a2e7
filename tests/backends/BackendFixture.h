// Test support for the SDL backend: a software canvas with a recorded log, and a fresh
// temporary folder per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/SdlCanvas.h"
#include "platform/Log.h"
#include "tests/support/TempFolder.h"

namespace ruvo::testing {

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Collects the log's lines as "<level>: <line>".
struct LogRecorder {
    Log log;
    std::vector<std::string> lines;
    LogRecorder() {
        log.SetSink([this](LogLevel level, std::string_view line) {
            lines.push_back(std::string(LevelName(level)) + ": " + std::string(line));
        });
    }
    int Count(std::string_view part) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

inline std::unique_ptr<SdlCanvas> MakeCanvas(int width, int height, const Log& log, const CanvasOptions& options = {}) {
    std::string error;
    auto canvas = SdlCanvas::CreateOffscreen(width, height, log, options, error);
    EXPECT_TRUE(canvas) << error;
    return canvas;
}

}  // namespace ruvo::testing
