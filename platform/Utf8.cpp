/*
 * Decodes one character at a time from the front of a text; validation repeats that until the text
 * is used up or a decode reports length 0.
 */
#include "platform/Utf8.h"

#include <cstdint>

namespace ruvo {

Utf8Char DecodeUtf8(std::string_view text) {
    if (text.empty()) return {};
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};

    // The lead byte gives the length, and the range its second byte must fall in is what rules
    // out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    char32_t codePoint = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        // E0 followed by less than A0 would be overlong, and ED followed by more than 9F a
        // surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(i);
        if (next < low || next > high) return {};
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
        // The narrowed range applies to the second byte alone.
        low = 0x80;
        high = 0xBF;
    }
    return {codePoint, length};
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = DecodeUtf8(text).length;
        // Stopping here matters, since removing zero bytes would loop forever.
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace ruvo
