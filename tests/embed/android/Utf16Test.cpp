// Text between the module's UTF-8 and Java's UTF-16: every well-formed character both ways, and
// what becomes of bytes and code units that encode none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "embed/android/Utf16.h"

namespace ruvo {
namespace {

// Runs tables of text through Utf16FromUtf8 and Utf8FromUtf16 and compares whole strings.
// Well-formed rows are checked in both directions, while malformed rows go one way, since U+FFFD
// keeps no trace of the input it replaced. Rows carry a label that is printed on a mismatch, so a
// failing row can be found without counting.
const std::u16string kReplacement = u"\uFFFD";

TEST(Utf16, WellFormedTextConvertsBothWaysAtEveryEncodingBoundary) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    // The rows sit on both sides of the points where the UTF-8 length changes: U+07FF takes two
    // bytes, U+0800 three, U+10000 four and a surrogate pair. Rows holding a NUL pass an explicit
    // length, because building a string from a bare literal would stop there. The mixed row is 18
    // bytes but 15 UTF-16 units: é shrinks from 2 to 1, the emoji from 4 to 2.
    const std::vector<Case> cases = {
        {"empty", "", u""},
        {"NUL", std::string("\0", 1), std::u16string(u"\0", 1)},
        {"U+007F", "\x7F", u"\u007F"},
        {"U+0080", "\xC2\x80", u"\u0080"},
        {"é", "\xC3\xA9", u"\u00E9"},
        {"U+07FF", "\xDF\xBF", u"\u07FF"},
        {"U+0800", "\xE0\xA0\x80", u"\u0800"},
        {"U+D7FF, below the surrogates", "\xED\x9F\xBF", u"\uD7FF"},
        {"U+E000, above the surrogates", "\xEE\x80\x80", u"\uE000"},
        {"U+FFFF", "\xEF\xBF\xBF", u"\uFFFF"},
        {"U+10000", "\xF0\x90\x80\x80", u"\U00010000"},
        {"an emoji", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"mixed", std::string("{\"a\":\"caf\xC3\xA9\0\xF0\x9F\x98\x80\"}", 18),
         std::u16string(u"{\"a\":\"caf\u00E9\0\U0001F600\"}", 15)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.what;
    }
}

TEST(Utf16, EachByteThatStartsNoWellFormedSequenceBecomesOneReplacement) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    const std::u16string r = kReplacement;
    // Replacement goes byte by byte, not once per broken sequence: E2 82 at the end gives two
    // U+FFFD, where a decoder that replaces the longest valid prefix would give one. Literals are
    // split before "b" and "A" because a hex escape would otherwise swallow those letters as
    // digits.
    const std::vector<Case> cases = {
        {"a stray continuation byte", "a\x80" "b", u"a" + r + u"b"},
        {"a byte never used (0xFF)", "\xFF", r},
        {"an overlong NUL (C0 80)", "\xC0\x80", r + r},
        {"an overlong slash (E0 80 AF)", "\xE0\x80\xAF", r + r + r},
        {"an overlong U+FFFF (F0 8F BF BF)", "\xF0\x8F\xBF\xBF", r + r + r + r},
        {"a surrogate (ED A0 80)", "\xED\xA0\x80", r + r + r},
        {"above U+10FFFF (F4 90 80 80)", "\xF4\x90\x80\x80", r + r + r + r},
        {"a lead beyond F4", "\xF5\x80\x80\x80", r + r + r + r},
        {"cut short at the end", "ok\xE2\x82", u"ok" + r + r},
        {"cut short by an ASCII byte", "\xE2\x82" "A", r + r + u"A"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
}

TEST(Utf16, AnUnpairedSurrogateBecomesOneReplacement) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::u16string utf16;
        std::string utf8;
    };
    // After an unpaired high surrogate the scan must resume at the very next unit. In D83D D83D
    // DE00 the first unit is replaced, and the second still pairs with DE00 to give U+1F600.
    const std::vector<Case> cases = {
        {"a high surrogate at the end", u"a\xD83D", "a" + r},
        {"a high surrogate before a letter", u"\xD83D" u"b", r + "b"},
        {"a low surrogate alone", u"\xDE00", r},
        {"two high surrogates, then a low", u"\xD83D\xD83D\xDE00", r + "\xF0\x9F\x98\x80"},
        {"a low before a high", u"\xDE00\xD83D", r + r},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.what;
}

}  // namespace
}  // namespace ruvo
