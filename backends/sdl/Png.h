// Snapshots: a canvas's pixels, and saving them as a PNG file (through libpng).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace ruvo {

/// RGBA8 pixels, rows from top to bottom, no padding.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at column x, row y (which must lie inside).
    Rgba8 At(int x, int y) const;
};

/// Writes `image` to `path` as an 8-bit RGBA PNG, readable by all (mode 0644). The file
/// appears whole or not at all: it is written to a fresh temporary file beside `path` (of a
/// name no other writer uses), flushed to the disk and renamed. On failure (an unwritable
/// place, an image whose size and pixels disagree) returns false with the reason in `error`,
/// and leaves nothing behind.
[[nodiscard]] bool WritePng(const std::string& path, const Image& image, std::string& error);

}  // namespace ruvo
