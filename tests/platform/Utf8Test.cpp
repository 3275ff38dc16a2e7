/*
 * Checks UTF-8 decoding at two levels: DecodeUtf8 for the first character of a text, and IsUtf8
 * for a whole text. The first runs through a table of byte strings with the code point and byte
 * length each must give, where ill-formed input gives zero for both. The second uses a few longer
 * texts to show that validity depends on what follows the first character as well.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo {
namespace {

using namespace std::string_view_literals;

// The bytes are a std::string so that a row can contain a NUL. Length, not codePoint, tells
// failure apart: a real NUL also decodes to 0, but with length 1.
struct Case {
    const char* what;
    std::string bytes;
    char32_t codePoint;
    std::size_t length;  // 0: ill-formed
};

// Each boundary of the table of well-formed sequences, from both sides; the decoder reads only
// the first character, so some cases carry more text after it.
const std::vector<Case> kCases = {
    {"empty", "", 0, 0},
    {"NUL", std::string("\0x"sv), 0, 1},
    {"the last ASCII character", "\x7F", 0x7F, 1},
    {"ASCII followed by more", "ab", U'a', 1},
    {"the first two-byte character", "\xC2\x80", 0x80, 2},
    {"the last two-byte character", "\xDF\xBF", 0x7FF, 2},
    {"the first three-byte character", "\xE0\xA0\x80", 0x800, 3},
    {"the euro sign followed by more", "\xE2\x82\xAC!", 0x20AC, 3},
    {"the last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
    {"the first after them", "\xEE\x80\x80", 0xE000, 3},
    {"the last three-byte character", "\xEF\xBF\xBF", 0xFFFF, 3},
    {"the first four-byte character", "\xF0\x90\x80\x80", 0x10000, 4},
    {"a musical symbol", "\xF0\x9D\x84\x9E", 0x1D11E, 4},
    {"the last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},

    {"a lone continuation byte", "\x80", 0, 0},
    {"the last continuation byte", "\xBF", 0, 0},
    {"an overlong NUL", "\xC0\x80", 0, 0},
    {"an overlong two-byte form", "\xC1\xBF", 0, 0},
    {"an overlong three-byte form", "\xE0\x9F\xBF", 0, 0},
    {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", 0, 0},
    {"the first high surrogate", "\xED\xA0\x80", 0, 0},
    {"the last low surrogate", "\xED\xBF\xBF", 0, 0},
    {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    {"a lead byte past F4", "\xF5\x80\x80\x80", 0, 0},
    {"0xFF", "\xFF", 0, 0},
    {"a two-byte sequence cut short", "\xC3", 0, 0},
    {"a four-byte sequence missing its last byte", "\xF0\x9F\x98", 0, 0},
    {"ASCII where the second byte belongs", "\xC3z", 0, 0},
    {"a lead byte where the third belongs", "\xE2\x82\xE2\x82\xAC", 0, 0},
    {"ASCII where the fourth byte belongs", "\xF0\x9F\x98z", 0, 0},
};

TEST(DecodeUtf8, ReadsTheFirstCharacterOrSaysItIsIllFormed) {
    for (const Case& c : kCases) {
        const Utf8Char decoded = DecodeUtf8(c.bytes);
        EXPECT_EQ(decoded.length, c.length) << c.what;
        EXPECT_EQ(decoded.codePoint, c.codePoint) << c.what;
    }
}

TEST(IsUtf8, HoldsOnlyWhenEveryCharacterIsWellFormed) {
    // An empty text has no ill-formed character, so it passes although DecodeUtf8 reports length 0
    // for it.
    EXPECT_TRUE(IsUtf8(""));
    // Mixes characters of one, two, three and four bytes, so the check must advance by each
    // decoded length.
    EXPECT_TRUE(IsUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsUtf8("caf\xE9")) << "Latin-1";
    EXPECT_FALSE(IsUtf8("ok\xE2\x82")) << "cut short at the end";
    // The first four bytes are valid alone; the fifth must still be examined.
    EXPECT_FALSE(IsUtf8("\xF0\x9F\x98\x80\x80")) << "a stray continuation after a whole character";
}

}  // namespace
}  // namespace ruvo
