/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, keeping no state between calls.
 * Each direction decodes a code point and hands it to the append helper of the other encoding,
 * which chooses the number of units by range. Input that cannot be decoded becomes a replacement
 * character, so neither direction reports an error.
 */
#include "embed/android/Utf16.h"

#include "platform/Utf8.h"

namespace ruvo {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // U+1F600 leaves 0xF600 here: its top ten bits, 0x3D, make 0xD83D and its low ten bits, 0x200,
    // make 0xDE00.
    const char32_t offset = codePoint - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // One unit per byte is always enough: four UTF-8 bytes become only two units.
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Char decoded = DecodeUtf8(text);
        if (decoded.length == 0) {
            out.push_back(static_cast<char16_t>(kReplacement));
            // Skipping a single byte keeps a valid character right behind a broken sequence, and
            // guarantees that the loop ends.
            text.remove_prefix(1);
        } else {
            AppendUtf16(out, decoded.codePoint);
            text.remove_prefix(decoded.length);
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Undoes the split: 0xD83D and 0xDE00 give 0x3D and 0x200, which join to 0xF600 and so
            // to U+1F600.
            const char32_t high = unit - 0xD800u, low = text[i + 1] - 0xDC00u;
            AppendUtf8(out, 0x10000 + ((high << 10) | low));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace ruvo
