// Files in the app's tests: a fresh temporary folder per test, and the size a PNG file says it
// has.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace ruvo::testing {

/// An empty folder of this test's own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("ruvo-app-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    /// Writes `text` into the file `name` of the folder; returns its path.
    std::string Write(const std::string& name, std::string_view text) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return file.string();
    }

private:
    std::filesystem::path path_;
};

/// The width and height in the IHDR chunk of the PNG file at `path`; none when the file does
/// not begin as a PNG does (its signature, then IHDR).
inline std::optional<app::PixelSize> PngSize(const std::filesystem::path& path) {
    std::array<unsigned char, 24> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    constexpr std::array<unsigned char, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                                   'I',  'H', 'D', 'R'};
    if (!std::equal(kStart.begin(), kStart.end(), head.begin())) return std::nullopt;
    const auto word = [&](std::size_t at) {
        return static_cast<int>(std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
                                std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]});
    };
    return app::PixelSize{word(16), word(20)};
}

}  // namespace ruvo::testing
