/*
 * Spots arguments that ask for drawing and replaces the running process with a neighbouring
 * program that can do it.
 */
#include "app/DrawingProgram.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ruvo::app {

namespace {

bool IsOption(std::string_view arg, std::string_view option) {
    // The character after the name must be "=", so "--window=x" matches but "--windowed" does not.
    return arg == option || (arg.starts_with(option) && arg.substr(option.size()).starts_with('='));
}

}  // namespace

bool DrawsAnything(Args args) {
    if (!args.empty() && args.front() == "snapshot") return true;
    return std::ranges::any_of(args, [](std::string_view arg) {
        return IsOption(arg, "--snapshot") || IsOption(arg, "--window");
    });
}

std::string HandOver(std::string_view program, char** argv) {
    std::error_code error;
    // The link leads to the executable itself, whatever argv[0] says or the current folder is.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return fmt::format("cannot find where this program lies: {}", error.message());
    const std::string path = (self.parent_path() / program).string();
    ::execv(path.c_str(), argv);
    // Reached when execv fails, as success does not return; errno still holds its reason.
    return fmt::format("cannot run '{}', which draws: {}", path, std::strerror(errno));
}

}  // namespace ruvo::app
