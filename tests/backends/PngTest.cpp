// PNG snapshots: what is written reads back the same, and a failed write says why and leaves
// nothing behind.
#include "backends/sdl/Png.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "tests/backends/BackendFixture.h"

namespace ruvo::testing {
namespace {

// Reads a PNG back through libpng as RGBA8; an empty image when it cannot.
Image ReadPng(const std::filesystem::path& path) {
    png_image png;
    // libpng's simplified reader wants the struct cleared and its version set before the first
    // call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    // Set after the header is read, which fills in the file's own format, and before the size is
    // worked out, because PNG_IMAGE_SIZE counts bytes by this format: 37 by 21 pixels of four
    // bytes make 3108.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // No background is given because alpha is kept, and a stride of 0 means rows packed without
    // gaps, as the vector holds them.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
    return image;
}

Image Gradient(int width, int height) {
    Image image{width, height, {}};
    // Rows run top to bottom with four bytes a pixel. In a 37 by 21 image the pixel at 36, 20 is
    // 248, 242, 90, 219. Alpha changes with x, so swapped channels or lost transparency would
    // show; it stays in range for widths up to 256.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const int v : {x * 255 / width, y * 255 / height, 90, 255 - x})
                image.rgba.push_back(static_cast<std::uint8_t>(v));
    return image;
}

TEST(PngTest, AWrittenImageReadsBackPixelForPixel) {
    TempFolder folder;
    // Odd and unequal sides, so that padded rows or a swapped width and height would not read back
    // the same.
    const Image image = Gradient(37, 21);
    std::string error;
    ASSERT_TRUE(WritePng((folder.path() / "shot.png").string(), image, error)) << error;

    const Image back = ReadPng(folder.path() / "shot.png");
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_EQ(back.At(36, 20), image.At(36, 20));
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"shot.png"}) << "no temporary file is left";
    const auto perms = std::filesystem::status(folder.path() / "shot.png").permissions();
    EXPECT_NE(perms & std::filesystem::perms::others_read, std::filesystem::perms::none) << "readable by all";
    EXPECT_EQ(perms & std::filesystem::perms::others_write, std::filesystem::perms::none);
}

TEST(PngTest, TwoThreadsWritingOnePathEachLeaveAWholeFile) {
    TempFolder folder;
    const std::string path = (folder.path() / "shot.png").string();
    // The shapes differ but both hold 12288 bytes, so the length alone cannot tell a mixed file
    // from a whole one; the pixels have to be compared.
    const Image images[2] = {Gradient(64, 48), Gradient(48, 64)};
    std::string errors[2];
    int failures[2] = {0, 0};
    std::vector<std::thread> writers;
    // The index is captured by value because the loop changes it. Each thread writes only its own
    // error and failure count, so no lock is needed.
    for (int w = 0; w < 2; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 25; ++i)
                if (!WritePng(path, images[w], errors[w])) ++failures[w];
        });
    // The counts and errors may be read only after both threads have been joined.
    for (std::thread& writer : writers) writer.join();

    EXPECT_EQ(failures[0] + failures[1], 0) << errors[0] << errors[1];
    const Image back = ReadPng(path);
    EXPECT_TRUE(back.rgba == images[0].rgba || back.rgba == images[1].rgba) << "one writer's image, whole";
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"shot.png"});
}

TEST(PngTest, WritingOverAnOldFileReplacesItWhole) {
    TempFolder folder;
    const std::string path = (folder.path() / "shot.png").string();
    // The stream is a temporary, closed at the end of the statement, so the old text is in the
    // file before the new write starts.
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
    // The third image claims 4 by 4 pixels, which need 64 bytes, and brings 10; the last has no
    // size at all.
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
        // The reason must name the path that was asked for.
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(folder.Files().empty()) << c.what;
        // The temporary file of the path that is a folder lies beside the folder.
        const std::string prefix = folder.path().filename().string() + ".";
        // Looks through the folder's siblings for names that begin with its own name and a dot.
        // rfind with position 0 matches only at the start, so a result of 0 would mean a leftover.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path().parent_path()))
            EXPECT_NE(entry.path().filename().string().rfind(prefix, 0), 0u) << c.what << ": " << entry.path();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path())) << "the folder in the way is untouched";
}

}  // namespace
}  // namespace ruvo::testing
