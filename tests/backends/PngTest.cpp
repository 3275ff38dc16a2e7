// PNG snapshots: what is written reads back the same, and a failed write says why and leaves
// nothing behind.
#include "backends/sdl/Png.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "tests/backends/BackendFixture.h"

namespace ruvo::testing {
namespace {

// Reads a PNG back through libpng as RGBA8; an empty image when it cannot.
Image ReadPng(const std::filesystem::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
    return image;
}

Image Gradient(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const int v : {x * 255 / width, y * 255 / height, 90, 255 - x})
                image.rgba.push_back(static_cast<std::uint8_t>(v));
    return image;
}

TEST(PngTest, AWrittenImageReadsBackPixelForPixel) {
    TempFolder folder;
    const Image image = Gradient(37, 21);
    std::string error;
    ASSERT_TRUE(WritePng((folder.path() / "shot.png").string(), image, error)) << error;

    const Image back = ReadPng(folder.path() / "shot.png");
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_EQ(back.At(36, 20), image.At(36, 20));
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"shot.png"}) << "no temporary file is left";
}

TEST(PngTest, WritingOverAnOldFileReplacesItWhole) {
    TempFolder folder;
    const std::string path = (folder.path() / "shot.png").string();
    std::ofstream(path) << "an older file, much longer than nothing at all";
    std::string error;
    ASSERT_TRUE(WritePng(path, Gradient(4, 3), error)) << error;
    EXPECT_EQ(ReadPng(path).rgba, Gradient(4, 3).rgba);
}

TEST(PngTest, AFailedWriteReturnsTheReasonAndLeavesNothingBehind) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::string path;
        Image image;
    };
    const std::vector<Case> cases = {
        {"a folder that does not exist", (folder.path() / "missing" / "shot.png").string(), Gradient(4, 4)},
        // The temporary file can be written, but not renamed over a folder.
        {"a path that is a folder", folder.path().string(), Gradient(4, 4)},
        {"pixels that do not fit the size", (folder.path() / "odd.png").string(), Image{4, 4, std::vector<std::uint8_t>(10)}},
        {"an empty image", (folder.path() / "empty.png").string(), Image{}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WritePng(c.path, c.image, error)) << c.what;
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(folder.Files().empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.path + "." + std::to_string(::getpid()) + ".part")) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path())) << "the folder in the way is untouched";
}

}  // namespace
}  // namespace ruvo::testing
