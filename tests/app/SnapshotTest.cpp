// `ruvo snapshot` as a user runs it, the picture read back from the PNG file: a game being
// played, not a blank screen — the sea in many colours, the surfer, and the items he goes for.
#if __has_include(<png.h>)

#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/Picture.h"
#include "app/Snapshot.h"
#include "tests/app/Files.h"

namespace ruvo::app {
namespace {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row from the top

    std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// The PNG at `path` read back through libpng; nothing when it cannot be read.
Pixels ReadPng(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) return {};
    Pixels pixels{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        pixels.rgb.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
    return pixels;
}

// The fill colours of Ruvo's fur and of the four items (games/surf/SurfArt.cpp).
constexpr std::uint32_t kFur = 0xD9823B;
constexpr std::uint32_t kItemFills[] = {0xFF7A2F, 0xFF9EBB, 0xFFD60A, 0xD6C1E6};

bool IsItem(std::uint32_t colour) { return std::ranges::find(kItemFills, colour) != std::end(kItemFills); }

TEST(Snapshot, ShowsTheSurferPlayingUnderTheItems) {
    if (!CanDraw()) GTEST_SKIP() << "built without SDL";
    ruvo::testing::TempFolder folder;
    const std::string path = (folder.path() / "surf.png").string();
    const std::vector<std::string_view> args{"KANGAROO_SURFING", "--at", "5", "-o", path, "--size", "640x360"};
    ASSERT_EQ(Snapshot(args), kExitOk);
    const Pixels pixels = ReadPng(path);
    ASSERT_EQ(pixels.width, 640);
    ASSERT_EQ(pixels.height, 360);
    EXPECT_GT(std::set<std::uint32_t>(pixels.rgb.begin(), pixels.rgb.end()).size(), 200u) << "not a blank screen";

    // Ruvo's columns and the top of his ears.
    int left = pixels.width, right = -1, top = pixels.height, fur = 0, items = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            items += IsItem(pixels.At(x, y));
            if (pixels.At(x, y) != kFur) continue;
            ++fur;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
        }
    EXPECT_GT(fur, 500) << "Ruvo is there";
    EXPECT_GT(items, 500) << "and items";
    // The autopilot has him under the next item: in his columns, at most two units (of the 11
    // the picture's height shows) above his ears. Measured: 33 pixels at most, at 3 to 8 s.
    int lowest = -1;
    for (int y = 0; y < top; ++y)
        for (int x = left; x <= right; ++x)
            if (IsItem(pixels.At(x, y))) lowest = y;
    EXPECT_GE(lowest, top - 2 * pixels.height / 11) << "his columns " << left << " to " << right << ", ears at " << top;
}

}  // namespace
}  // namespace ruvo::app

#endif  // __has_include(<png.h>)
