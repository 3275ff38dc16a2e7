// Utf16: text between the module's UTF-8 and Java's UTF-16. JNI's own UTF-8 functions use
// "modified UTF-8" (NUL as two bytes, characters outside the BMP as two three-byte surrogates),
// so the bridge converts itself and hands Java plain UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace ruvo {

/// UTF-16 of `text`; each byte that does not start a well-formed UTF-8 sequence (stray
/// continuation, overlong form, surrogate, above U+10FFFF, cut short) becomes one U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

/// UTF-8 of `text`; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace ruvo
