// Utf8: the check every text from a C host passes before it reaches the module, which reads
// its texts as UTF-8 and would otherwise carry malformed bytes into names, JSON and the log.
#pragma once

#include <string_view>

namespace ruvo::embed {

/// True when `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
/// surrogates (U+D800..U+DFFF) and nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace ruvo::embed
