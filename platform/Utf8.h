// Utf8: the one reading of UTF-8 the module has. Texts from the host, text written into JSON
// and text handed to Java all pass through it, so they agree on which bytes are well-formed.
#pragma once

#include <cstddef>
#include <string_view>

namespace ruvo {

/// One character read from the start of a text.
struct Utf8Char {
    char32_t codePoint = 0;
    /// Bytes it took, 1 to 4; 0 when the text is empty or its first byte starts no well-formed
    /// sequence (codePoint is then 0).
    std::size_t length = 0;
};

/// The character at the start of `text` by Unicode's table of well-formed sequences: no stray
/// continuation bytes, no overlong forms, no surrogates (U+D800..U+DFFF), nothing above
/// U+10FFFF and no sequence cut short.
Utf8Char DecodeUtf8(std::string_view text);

/// True when all of `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace ruvo
