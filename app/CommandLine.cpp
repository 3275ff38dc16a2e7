/*
 * Turns a command's arguments into calls on its own handlers, and turns what goes wrong into text
 * and an exit status. ParseArgs walks the arguments and passes each value to its option's handler;
 * the number and size readers convert such values. A problem in either place is thrown as
 * UsageError, which HandleUsage catches when the parse runs inside it. The output checks report by
 * return value instead, so a command can stop before its work begins.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ruvo::app {

namespace {

const Option* FindOption(std::span<const Option> options, std::string_view name) {
    for (const Option& option : options)
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    return nullptr;
}

}  // namespace

Parsed ParseArgs(Args args, std::span<const Option> options,
                 const std::function<void(std::string_view)>& positional) {
    bool onlyPositional = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is positional too, and after "--" so is text such as "--fps".
        if (onlyPositional || arg == "-" || !arg.starts_with("-")) {
            positional(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositional = true;
            continue;
        }
        // Returns at once: options before this one have already been applied, and a mistake after
        // it goes unreported.
        if (arg == "--help" || arg == "-h") return Parsed::Help;

        // "--name=value" carries its value; "-o=x" is not a form anyone expects, so only long names.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        // Without "=" the count is npos, so the whole argument is the name; "--fps=30" gives the
        // name "--fps" and, below, the value "30".
        const std::string_view name = arg.substr(0, equals);
        const Option* option = FindOption(options, name);
        if (option == nullptr) throw UsageError(fmt::format("unknown option '{}'", name));
        if (!option->takesValue) {
            if (equals != std::string_view::npos) throw UsageError(fmt::format("{} takes no value", name));
            option->apply("");
        } else if (equals != std::string_view::npos) {
            option->apply(arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, even "--help"; advancing i
            // here keeps the loop from reading it again as an option.
            option->apply(args[++i]);
        } else {
            throw UsageError(fmt::format("{} needs a value", name));
        }
    }
    return Parsed::Run;
}

std::optional<int> HandleUsage(std::string_view command, std::string_view usage,
                               const std::function<Parsed()>& parse) {
    try {
        if (parse() == Parsed::Run) return std::nullopt;
        fmt::print("{}", usage);
        return kExitOk;
    } catch (const UsageError& error) {
        PrintError(fmt::format("ruvo {}: {}\ntry 'ruvo {} --help'\n", command, error.what(), command));
        return kExitUsage;
    }
}

double PositiveNumber(std::string_view option, std::string_view text, double max) {
    double value = 0.0;
    // from_chars stops at the first character it cannot use, so "30fps" yields 30 without an
    // error; comparing end with the end of the text is what refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range test is written as a negation so that "nan", which from_chars reads, is refused
    // too: each comparison with it is false.
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0.0 && value <= max))
        throw UsageError(fmt::format("{} needs a number above 0 and at most {}, not '{}'", option, max, text));
    return value;
}

std::uint32_t Seed(std::string_view option, std::string_view text) {
    std::uint32_t value = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" fails, and 4294967296 is
    // reported as out of range rather than wrapped.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw UsageError(fmt::format("{} needs a whole number from 0 to 4294967295, not '{}'", option, text));
    return value;
}

PixelSize SizeValue(std::string_view option, std::string_view text, int least, int most) {
    const auto side = [&](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc{} && end == part.data() + part.size() && value >= least && value <= most;
    };
    // Splits at the first "x": "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" as the
    // height, which fails because it is not read to its end.
    const std::size_t x = text.find('x');
    PixelSize size;
    if (x == std::string_view::npos || !side(text.substr(0, x), size.width) || !side(text.substr(x + 1), size.height))
        throw UsageError(fmt::format("{} needs WIDTHxHEIGHT, each a whole number from {} to {}, not '{}'", option,
                                     least, most, text));
    return size;
}

std::optional<std::string> CannotWrite(const std::string& path) {
    std::error_code error;
    // Has to be asked before the open, since O_CREAT makes a missing file and the answer decides
    // whether it is removed afterwards. O_APPEND without O_TRUNC leaves an existing file's
    // contents alone.
    const bool existed = std::filesystem::exists(path, error);
    // Without blocking: a FIFO nobody reads would hold the command here.
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0) return fmt::format("cannot write '{}': {}", path, std::strerror(errno));
    ::close(file);
    if (!existed) std::filesystem::remove(path, error);
    return std::nullopt;
}

std::optional<int> RefuseUnwritable(std::string_view command, const std::string& path) {
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> why = CannotWrite(path);
    if (!why) return std::nullopt;
    PrintError(fmt::format("ruvo {}: {}\n", command, *why));
    return kExitFailure;
}

void PrintLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

void PrintError(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// The flush comes first so that buffered bytes meet their error now; ferror then also catches a
// failure from an earlier write, whose mark stays on the stream.
bool StandardOutputFailed() { return std::fflush(stdout) != 0 || std::ferror(stdout) != 0; }

}  // namespace ruvo::app
