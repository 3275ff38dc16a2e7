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

/// An empty folder of this test's own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("ruvo-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    /// The names of the files in the folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace ruvo::testing
