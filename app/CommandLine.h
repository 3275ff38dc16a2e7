// The command-line pieces every ruvo command shares: reading its options the same way, and
// answering --help and bad usage the same way (usage on stdout and status 0 for help; the
// problem and where to find the usage on stderr and status 2 for bad usage).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ruvo::app {

using Args = std::span<const std::string_view>;

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

/// A command line the command cannot run. It is printed with a pointer to the command's usage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One option of a command: `--name VALUE`, `--name=VALUE`, or a flag without a value.
struct Option {
    std::string_view name;   // "--fps"
    std::string_view alias;  // "-o", or empty
    bool takesValue = true;
    /// Receives the value ("" for a flag); throws UsageError when the value is not acceptable.
    std::function<void(std::string_view value)> apply;
};

enum class Parsed { Run, Help };

/// Reads `args` in order: each option of `options`, `--help`/`-h` (which stops the reading and
/// returns Help), `--` (everything after it is positional), and every other argument, which goes
/// to `positional`. Throws UsageError for an unknown option or a missing or unwanted value.
Parsed ParseArgs(Args args, std::span<const Option> options,
                 const std::function<void(std::string_view)>& positional);

/// Runs `parse` for the command `command` with the usage text `usage`. Returns the exit status
/// when the command is done (help printed: 0; a UsageError printed, with "try 'ruvo COMMAND
/// --help'": 2), or nullopt to go on.
std::optional<int> HandleUsage(std::string_view command, std::string_view usage,
                               const std::function<Parsed()>& parse);

/// A number above 0 and at most `max`, read with from_chars (the same on every machine,
/// whatever its locale).
double PositiveNumber(std::string_view option, std::string_view text, double max);
/// A whole number from 0 to 4294967295.
std::uint32_t Seed(std::string_view option, std::string_view text);

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};
/// "WxH" ("1280x720"): two whole numbers, each from `least` to `most`.
PixelSize SizeValue(std::string_view option, std::string_view text, int least, int most);

/// Why the file `path` cannot be written ("cannot write 'path': why"), found by opening it for
/// appending (a file that was not there is removed again); none when it can. Lets a command
/// refuse an output it could not write before it runs rather than after.
std::optional<std::string> CannotWrite(const std::string& path);
/// For an output the command `command` would write at its end (a picture): prints why `path`
/// cannot be written and returns status 1 (kExitFailure); none when it can or is empty.
std::optional<int> RefuseUnwritable(std::string_view command, const std::string& path);

/// Writes one line and its end to standard output.
void PrintLine(std::string_view line);
/// Writes `text` to standard error as it is. A failure to write there is let pass: nothing is
/// left to tell it on, and the exit status still says what went wrong.
void PrintError(std::string_view text);
/// Whether writing to standard output has failed. Sends on what is printed and still buffered
/// first (nothing to do when nothing is), so that a failure shows as soon as it happens.
bool StandardOutputFailed();

}  // namespace ruvo::app
