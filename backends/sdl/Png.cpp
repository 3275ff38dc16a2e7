#include "backends/sdl/Png.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace ruvo {

Rgba8 Image::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u) {
        error = fmt::format("cannot write '{}': the image is {} x {} but holds {} bytes", path, image.width,
                            image.height, image.rgba.size());
        return false;
    }
    // A fresh file beside the target (so the rename stays on one file system): mkstemp makes
    // it under a name of its own, never over an existing file or through a planted link, so
    // two writers of one path never share it.
    std::string temporary = path + ".part.XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = fmt::format("cannot write '{}': {}", path, std::strerror(errno));
        return false;
    }
    const auto giveUp = [&](std::string why) {
        ::unlink(temporary.c_str());
        error = fmt::format("cannot write '{}': {}", path, why);
        return false;
    };
    // mkstemp makes the file private; a snapshot is as readable as any file the user saves.
    if (::fchmod(fd, 0644) != 0) {
        const int why = errno;
        ::close(fd);
        return giveUp(std::strerror(why));
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int why = errno;
        ::close(fd);
        return giveUp(std::strerror(why));
    }

    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Speed over size: a picture is written once, and the best compression took several times
    // longer than playing the whole match it shows.
    png.flags = PNG_IMAGE_FLAG_FAST;
    const bool encoded = png_image_write_to_stdio(&png, file, 0, image.rgba.data(), 0, nullptr) != 0;
    const std::string encodeError = png.message;
    png_image_free(&png);
    // On the disk before the rename, so that a crash leaves the old file or the whole new one.
    int ioError = std::fflush(file) == 0 && !std::ferror(file) ? 0 : (errno != 0 ? errno : EIO);
    if (ioError == 0 && ::fsync(::fileno(file)) != 0) ioError = errno != 0 ? errno : EIO;
    if (std::fclose(file) != 0 && ioError == 0) ioError = errno != 0 ? errno : EIO;
    if (!encoded) return giveUp(encodeError);
    if (ioError != 0) return giveUp(std::strerror(ioError));

    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) return giveUp(renamed.message());
    return true;
}

}  // namespace ruvo
