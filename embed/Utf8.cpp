#include "embed/Utf8.h"

#include <cstddef>

namespace ruvo::embed {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80u) {
            ++i;
            continue;
        }
        // The lead byte gives the length and the range the second byte must fall in, which is
        // what rules out overlong forms, surrogates and values past U+10FFFF (RFC 3629, §4).
        std::size_t length = 0;
        unsigned char low = 0x80u, high = 0xBFu;
        if (lead >= 0xC2u && lead <= 0xDFu) {
            length = 2;
        } else if (lead >= 0xE0u && lead <= 0xEFu) {
            length = 3;
            if (lead == 0xE0u) low = 0xA0u;
            if (lead == 0xEDu) high = 0x9Fu;
        } else if (lead >= 0xF0u && lead <= 0xF4u) {
            length = 4;
            if (lead == 0xF0u) low = 0x90u;
            if (lead == 0xF4u) high = 0x8Fu;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
        i += length;
    }
    return true;
}

}  // namespace ruvo::embed
