// Files in the app's tests: a fresh temporary folder per test (tests/support), and the size a
// PNG file says it has.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "tests/support/TempFolder.h"

namespace ruvo::testing {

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
