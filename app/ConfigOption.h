// --config FILE|JSON: the configuration a play starts its game with, read from a file or given
// on the command line. ruvo does not judge it; the module does (and ignores a malformed one).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruvo::app {

/// The largest configuration file read: the module refuses a longer configuration anyway.
inline constexpr std::size_t kMaxConfigFileBytes = 64 * 1024;

/// What `--config argument` stands for: the text of the file `argument` names when it names a
/// regular file, else `argument` itself, as JSON text. Throws UsageError when `argument` is
/// empty, or names something that is not a regular file, or a file that cannot be read or is
/// larger than kMaxConfigFileBytes.
std::string ConfigText(std::string_view argument);

}  // namespace ruvo::app
