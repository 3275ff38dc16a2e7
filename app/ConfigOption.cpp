#include "app/ConfigOption.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/CommandLine.h"

namespace ruvo::app {

namespace {

namespace fs = std::filesystem;

// Whether looking `argument` up as a path found that nothing is there, so it is JSON text (a
// JSON object's text names no file: "{" begins no existing folder, and it may be too long for
// a name).
bool NamesNothing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
           error == std::errc::filename_too_long;
}

std::string ReadConfigFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw UsageError(fmt::format("--config cannot read '{}': {}", path, std::strerror(errno)));
    // One byte past the limit tells a file that is too large, whatever its size said a moment ago.
    std::string text(kMaxConfigFileBytes + 1, '\0');
    const std::size_t count = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get()))
        throw UsageError(fmt::format("--config cannot read '{}': {}", path, std::strerror(errno)));
    if (count > kMaxConfigFileBytes)
        throw UsageError(fmt::format("--config '{}' is larger than {} bytes", path, kMaxConfigFileBytes));
    text.resize(count);
    return text;
}

// `argument` when it is a JSON object's text; it names no file, so it was meant as JSON or as a
// file that is not there, and the problem says which it looks like.
std::string JsonObjectText(const std::string& argument) {
    const std::size_t start = argument.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || argument[start] != '{')
        throw UsageError(fmt::format("--config '{}' is neither a file nor a JSON object", argument));
    const nlohmann::json parsed = nlohmann::json::parse(argument, nullptr, false);
    if (!parsed.is_object()) throw UsageError(fmt::format("--config '{}' is not valid JSON", argument));
    return argument;
}

}  // namespace

std::string ConfigText(std::string_view argument) {
    if (argument.empty()) throw UsageError("--config needs a file or JSON text");
    const std::string path(argument);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) {
        if (NamesNothing(error)) return JsonObjectText(path);
        throw UsageError(fmt::format("--config cannot read '{}': {}", path, error.message()));
    }
    if (!fs::exists(status)) return JsonObjectText(path);
    if (!fs::is_regular_file(status)) throw UsageError(fmt::format("--config '{}' is not a regular file", path));
    return ReadConfigFile(path);
}

}  // namespace ruvo::app
