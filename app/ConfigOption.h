// --config FILE|JSON: the configuration a play starts its game with, read from a file or given
// on the command line. Given on the command line it must be a JSON object, so that a mistyped
// file name is not sent as a configuration; what the object holds the module judges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruvo::app {

/// The largest configuration file read: the module refuses a longer configuration anyway.
inline constexpr std::size_t kMaxConfigFileBytes = 64 * 1024;

/// What `--config argument` stands for: the text of the file `argument` names when it names a
/// regular file, else `argument` itself, as JSON text. Throws UsageError when `argument` is
/// empty, names something that is not a regular file, or a file that cannot be read or is
/// larger than kMaxConfigFileBytes, or names nothing and is not a JSON object's text.
std::string ConfigText(std::string_view argument);

}  // namespace ruvo::app
