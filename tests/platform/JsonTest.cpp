/*
 * Feeds JSON text to the reader, mostly through a record that has a field of each supported kind,
 * and compares the result with a whole expected record or expects MalformedInput. Text passes the
 * reader's constructor first, which rejects bad syntax, encoding, size and depth; the record's
 * Read then asks for members by name, and wrong types or ranges fail there. The writer tests
 * compare the exact text built from chained members. The last test joins the two halves by reading
 * back what the writer produced.
 */
#include "platform/Json.h"
#include "platform/JsonWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace ruvo {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The smallest nested record. Its zero defaults show up in lists, where an element that lacks a
// member must hold 0 and not a value left from the element before it.
struct Force {
    float x = 0.0f;
    float y = 0.0f;
    void Read(const JsonObjectReader& reader) {
        reader.Read("x", x);
        reader.Read("y", y);
    }
    bool operator==(const Force&) const = default;
};

// A record with one field of every kind, each starting away from its type's zero so a missing
// member is told apart from a member read as zero.
struct Settings {
    // The defaults double as the expected result wherever a test leaves a member out.
    float speed = 1.5f;
    int rounds = 3;
    bool mirrored = true;
    OptionalText title = "start";
    std::vector<float> levels = {1.0f};
    std::vector<OptionalText> names = {"a"};
    Force force = {7.0f, 8.0f};
    std::vector<Force> forces = {{9.0f, 9.0f}};

    // Decides which names are looked up and in what order; members it does not ask for are
    // ignored. Nested records go through ReadRecord and ReadRecords, which rely on the nested type
    // having a Read of its own.
    void Read(const JsonObjectReader& reader) {
        reader.Read("speed", speed);
        reader.Read("rounds", rounds);
        reader.Read("mirrored", mirrored);
        reader.Read("title", title);
        reader.Read("levels", levels);
        reader.Read("names", names);
        reader.ReadRecord("force", force);
        reader.ReadRecords("forces", forces);
    }
    // Compares all the fields, so a test that expects one change also proves that the others did
    // not move.
    bool operator==(const Settings&) const = default;
};

// Starts from a fresh Settings, so members missing from the text keep the defaults above. Errors
// pass through as exceptions.
Settings Read(const std::string& text) { return ReadJsonRecord<Settings>(text); }

TEST(JsonObjectReader, ReadsEveryKindOfFieldByItsName) {
    const Settings s = Read(R"({"speed":2.25,"rounds":-4,"mirrored":false,"title":"Surf",)"
                            R"("levels":[0.5,2,-1e3],"names":["x",null,""],)"
                            R"("force":{"x":1,"y":-2.5},"forces":[{"x":3},{"y":4},{}]})");
    EXPECT_EQ(2.25f, s.speed);
    EXPECT_EQ(-4, s.rounds);
    EXPECT_FALSE(s.mirrored);
    EXPECT_EQ(OptionalText("Surf"), s.title);
    // A list replaces the default one rather than adding to it: the initial 1.0 is gone.
    EXPECT_EQ((std::vector<float>{0.5f, 2.0f, -1000.0f}), s.levels);
    EXPECT_EQ((std::vector<OptionalText>{"x", std::nullopt, ""}), s.names);
    EXPECT_EQ((Force{1.0f, -2.5f}), s.force);
    // Each element starts as a fresh record: the second does not inherit the first's x.
    EXPECT_EQ((std::vector<Force>{{3.0f, 0.0f}, {0.0f, 4.0f}, {0.0f, 0.0f}}), s.forces);
}

TEST(JsonObjectReader, LeavesMissingMembersAtTheirInitialValues) {
    EXPECT_EQ(Settings{}, Read("{}"));
    // Only rounds differs from the defaults, so reading one member must not reset the rest.
    Settings expected;
    expected.rounds = 5;
    EXPECT_EQ(expected, Read(R"({"rounds":5})"));
}

TEST(JsonObjectReader, MatchesNamesExactlyAndIgnoresUnknownMembers) {
    // Near misses in case, spacing and length must all leave speed at 1.5. "force.x" shows that a
    // dotted name is an ordinary unknown member, not a path into the nested record.
    EXPECT_EQ(Settings{}, Read(R"({"Speed":9,"SPEED":9,"speed ":9," speed":9,"spee":9,"speedy":9,)"
                               R"("unknown":{"deep":[1,{"x":null}]},"force.x":9,"":9})"));
}

TEST(JsonObjectReader, TakesTheLastOfDuplicateMembers) {
    EXPECT_EQ(2.0f, Read(R"({"speed":1,"speed":2})").speed);
    // Only the last one is looked at, whatever the type of the earlier ones.
    EXPECT_EQ(2.0f, Read(R"({"speed":"fast","speed":null,"speed":2})").speed);
    // The reverse of the case above: a good first value does not rescue a bad last one.
    EXPECT_THROW(Read(R"({"speed":2,"speed":"fast"})"), MalformedInput);
    // A nested record is read over the one held: x keeps its initial 7, not the first duplicate's 1.
    EXPECT_EQ((Force{7.0f, 5.0f}), Read(R"({"force":{"x":1},"force":{"y":5}})").force);
}

TEST(JsonObjectReader, FillsAFloatFromAnyFiniteJsonNumber) {
    struct Case { std::string number; float expected; };
    const std::vector<Case> cases = {
        {"7", 7.0f}, {"7.0", 7.0f}, {"7.5", 7.5f}, {"-7", -7.0f}, {"-0", 0.0f}, {"-0.0", 0.0f},
        {"1e3", 1000.0f}, {"1E-3", static_cast<float>(1e-3)}, {"0.1", 0.1f},
        {"1e-400", 0.0f},  // underflow is zero
        {"3.4028235e38", std::numeric_limits<float>::max()},
        // Beyond 64 bits nlohmann falls back to a double; the float is still finite.
        {"18446744073709551615", 18446744073709551615.0f},
        {"18446744073709551616", 18446744073709551616.0f},
        {"-9223372036854775809", -9223372036854775808.0f},
        {"123456789012345678901234567890", 1.2345679e29f},
    };
    // Each number is read twice, as a field and as a list element, since both must convert alike.
    // The comparison treats 0 and -0 as equal, so the sign of a zero is not checked.
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Read(R"({"speed":)" + c.number + "}").speed) << c.number;
        EXPECT_EQ(std::vector<float>{c.expected}, Read(R"({"levels":[)" + c.number + "]}").levels)
            << c.number;
    }
}

TEST(JsonObjectReader, RefusesANumberWhoseFloatIsNotFinite) {
    // 3.4028236e38 is just past the point where rounding still gives the largest float,
    // 3.4028235e38, so it would become infinity. 1e400 does not even fit a double.
    for (const std::string number : {"1e39", "-1e39", "3.4028236e38", "1e400", "-1e400"}) {
        EXPECT_THROW(Read(R"({"speed":)" + number + "}"), MalformedInput) << number;
        // A good element comes first, so the check has to reach beyond the start of the list.
        EXPECT_THROW(Read(R"({"levels":[1,)" + number + "]}"), MalformedInput) << number;
    }
    // A double-sized number fits where it is not read; one beyond double is refused anywhere.
    EXPECT_NO_THROW(Read(R"({"unknown":1e39})"));
    // This one fails while the text is parsed, before any member is asked for, so it does not help
    // that nobody reads it.
    EXPECT_THROW(Read(R"({"unknown":1e400})"), MalformedInput);
}

TEST(JsonObjectReader, FillsAnIntOnlyFromAnIntegerInRange) {
    // No expected value means that the text must be refused.
    struct Case { std::string number; std::optional<int> expected; };
    const std::vector<Case> cases = {
        {"0", 0}, {"-0", 0}, {"42", 42}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt}, {"18446744073709551616", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"1.5", std::nullopt}, {"1.0", std::nullopt}, {"1e2", std::nullopt}, {"-0.0", std::nullopt},
    };
    // The limits pass and one step beyond them fails: 2147483647 is read, 2147483648 is not. The
    // spelling matters as well as the value, so 1.0 and 1e2 are refused although they are whole,
    // and -0 is read while -0.0 is not.
    for (const Case& c : cases) {
        const std::string text = R"({"rounds":)" + c.number + "}";
        if (c.expected) {
            EXPECT_EQ(*c.expected, Read(text).rounds) << c.number;
        } else {
            EXPECT_THROW(Read(text), MalformedInput) << c.number;
        }
    }
}

TEST(JsonObjectReader, ReadsNullTextAsNone) {
    // None is distinct from empty text, and it replaces the default "start" instead of leaving it
    // in place.
    EXPECT_EQ(std::nullopt, Read(R"({"title":null})").title);
    EXPECT_EQ((std::vector<OptionalText>{std::nullopt}), Read(R"({"names":[null]})").names);
}

TEST(JsonObjectReader, RefusesNullOrAWrongTypeForEveryOtherField) {
    const std::vector<std::string> members = {
        R"("speed":null)", R"("speed":"1")", R"("speed":true)", R"("speed":[1])", R"("speed":{})",
        R"("rounds":null)", R"("rounds":"3")", R"("rounds":false)", R"("rounds":[3])",
        R"("mirrored":null)", R"("mirrored":1)", R"("mirrored":"true")", R"("mirrored":[])",
        R"("title":1)", R"("title":false)", R"("title":["x"])", R"("title":{})",
        R"("levels":null)", R"("levels":1)", R"("levels":"1")", R"("levels":{})",
        R"("levels":[null])", R"("levels":["1"])", R"("levels":[[1]])", R"("levels":[true])",
        R"("names":null)", R"("names":"x")", R"("names":[1])", R"("names":[["x"]])",
        R"("force":null)", R"("force":[])", R"("force":1)", R"("force":{"x":null})",
        R"("forces":null)", R"("forces":{})", R"("forces":[null])", R"("forces":[[]])",
        R"("forces":[{"x":1},{"x":"2"}])",
    };
    // Each member stands alone in its object, so nothing else in the text can be the cause of the
    // refusal. Null is refused even for lists and records; only text accepts it.
    for (const std::string& member : members) {
        EXPECT_THROW(Read("{" + member + "}"), MalformedInput) << member;
    }
}

TEST(JsonObjectReader, NamesTheOffendingMemberInTheMessage) {
    try {
        Read(R"({"forces":[{"x":1},{"x":"2"}]})");
        // Fails the test if Read returns, since the check in the handler would then be skipped
        // without notice.
        FAIL() << "no throw";
    } catch (const MalformedInput& e) {
        // The path is built from the list, the position counted from zero and the member inside:
        // the second element is [1].
        EXPECT_THAT(e.what(), HasSubstr("forces[1].x"));
    }
}

TEST(JsonObjectReader, RefusesTextThatIsNotOneObject) {
    const std::vector<std::string> texts = {
        "", " ", "[]", "[{}]", "1", R"("x")", "null", "true", "{} {}", "{}x", "{", "}",
        R"({"a":1,})", R"({"a":1 /* c */})", "{} // c", R"({'a':1})", R"({"a":NaN})",
        R"({"a":01})", R"({a:1})", R"({"a":+1})", R"({"a":.5})",
    };
    for (const std::string& text : texts) {
        // Only the constructor runs, so the refusal does not depend on which members a record
        // would ask for. Comments, trailing commas and other extensions to JSON count as errors.
        EXPECT_THROW(JsonObjectReader{text}, MalformedInput) << text;
    }
}

TEST(JsonObjectReader, RefusesStringsThatAreNotValidUtf8) {
    const std::vector<std::string> strings = {
        "\xFF", "\xC0\xAF",       // never valid; an overlong '/'
        "\xE2\x82",               // cut short
        "\xED\xA0\x80",           // an encoded surrogate
        "\xF4\x90\x80\x80",       // above U+10FFFF
        "\x80", R"(\uD800)", R"(\uDC00)", R"(\uD800\u0041)",  // lone or unpaired surrogates
    };
    // The entries with \x hold raw bytes, while those in raw strings are JSON escapes that the
    // parser has to decode before it can see that a surrogate has no partner.
    for (const std::string& s : strings) {
        EXPECT_THROW(Read(R"({"title":")" + s + R"("})"), MalformedInput) << s;
        EXPECT_THROW(Read(R"({")" + s + R"(":1})"), MalformedInput) << s;  // in a name too
    }
}

TEST(JsonObjectReader, DecodesEscapesAndKeepsUtf8) {
    EXPECT_EQ(OptionalText("\xC3\xA9\xF0\x9F\x98\x80\"\\/\b\f\n\r\t"),
              Read(R"({"title":"\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t"})").title);
    // The s suffix keeps the expected text at three characters; without it the literal would end
    // at the zero. An escaped NUL is ordinary content, unlike a raw one.
    EXPECT_EQ(OptionalText("x\0y"s), Read(R"({"title":"x\u0000y"})").title);
    EXPECT_EQ(OptionalText("\xC3\xA9"), Read("{\"title\":\"\xC3\xA9\"}").title);
}

TEST(JsonObjectReader, IgnoresTrailingNulsButRefusesANulAnywhereElse) {
    // The s suffix gives the string its full length, so the NUL really reaches the reader.
    EXPECT_EQ(4, Read("{\"rounds\":4}\0"s).rounds);
    EXPECT_EQ(4, Read("{\"rounds\":4}\0\0\0"s).rounds);
    // The parser underneath would stop at the first NUL and accept the object before it.
    EXPECT_THROW(Read("{\"rounds\":4}\0garbage"s), MalformedInput);
    // The space after it means that the NUL is no longer at the end, so even harmless white space
    // behind it is refused.
    EXPECT_THROW(Read("{\"rounds\":4}\0 "s), MalformedInput);
    EXPECT_THROW(Read("{\"rounds\":\0 4}"s), MalformedInput);
    EXPECT_THROW(Read("{\"title\":\"a\0b\"}"s), MalformedInput);
    EXPECT_THROW(Read("\0{}"s), MalformedInput);
}

TEST(JsonObjectReader, RefusesTextLongerThanTheSizeLimit) {
    const std::string head = R"({"title":")";
    const std::string tail = R"("})";
    // The head takes 10 bytes and the tail 2, so the filler is kMaxBytes - 12 and the whole text
    // lands exactly on the limit. One more filler byte, below, goes over it.
    const std::string atLimit = head + std::string(JsonObjectReader::kMaxBytes - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(JsonObjectReader::kMaxBytes, atLimit.size());
    EXPECT_NO_THROW(JsonObjectReader{atLimit});
    const std::string overLimit = head + std::string(JsonObjectReader::kMaxBytes - head.size() - tail.size() + 1, 'x') + tail;
    EXPECT_THROW(JsonObjectReader{overLimit}, MalformedInput);
    // Trailing NULs, a C buffer's terminator, do not count.
    EXPECT_NO_THROW(JsonObjectReader{atLimit + '\0'});
}

// The root object and `depth - 1` objects or arrays nested in it.
std::string Nested(int depth, char open, char close) {
    // The root counts as the first level. Nested(3, '{', '}') gives {"a":{"a":{}}} and Nested(3,
    // '[', ']') gives {"a":[[]]}.
    std::string text = "{";
    // Each nested object needs a member name in front of it. For arrays only the outermost does,
    // as it sits in the root object while the others are plain elements.
    for (int i = 1; i < depth; ++i) text += open == '{' ? R"("a":{)" : (i == 1 ? R"("a":[)" : "[");
    for (int i = 1; i < depth; ++i) text += close;
    return text + "}";
}

TEST(JsonObjectReader, RefusesTextNestedDeeperThanTheDepthLimit) {
    for (const auto& [open, close] : {std::pair{'{', '}'}, std::pair{'[', ']'}}) {
        // The limit itself is allowed and one level more is not, for objects and arrays alike.
        EXPECT_NO_THROW(JsonObjectReader{Nested(JsonObjectReader::kMaxDepth, open, close)}) << open;
        EXPECT_THROW(JsonObjectReader{Nested(JsonObjectReader::kMaxDepth + 1, open, close)}, MalformedInput) << open;
    }
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string brackets(200, '[');
    // The escaped quote stands right before the brackets: a count that took it for the end of the
    // string would see them all as nesting. The second member does the same inside a name.
    EXPECT_NO_THROW(JsonObjectReader{R"({"a":"\")" + brackets + R"(","\"[":"{{{{"})"});
    // Unbalanced input deeper than the limit is refused before the parser sees it.
    EXPECT_THROW(JsonObjectReader{"{\"a\":" + std::string(1000, '[')}, MalformedInput);
}

TEST(JsonObjectReader, HasTellsPresentMembersIncludingNull) {
    // Has looks at the name alone, so a null value counts as present and the case must match.
    const JsonObjectReader reader(R"({"a":null,"b":0})");
    EXPECT_TRUE(reader.Has("a"));
    EXPECT_TRUE(reader.Has("b"));
    EXPECT_FALSE(reader.Has("c"));
    EXPECT_FALSE(reader.Has("A"));
}

TEST(ReadJsonRecord, LeavesTheCallersRecordUntouchedWhenTheTextIsMalformed) {
    Settings held;
    held.speed = 4.0f;
    held.forces = {{1.0f, 2.0f}};
    const Settings before = held;
    // Every member but the last is fine and would be read before the fault is found.
    EXPECT_THROW(held = ReadJsonRecord<Settings>(
                     R"({"speed":9,"rounds":9,"title":"new","forces":[{"x":5}],"mirrored":"no"})"),
                 MalformedInput);
    // The assignment happens only once ReadJsonRecord has returned, so a throw leaves the old
    // record in place.
    EXPECT_EQ(before, held);
    // Here the held record is also the starting point, and speed is read before the bad list is
    // reached. The reading must therefore work on a separate record and not write into the one
    // passed in.
    EXPECT_THROW(held = ReadJsonRecord(R"({"speed":9,"levels":[1,null]})", held), MalformedInput);
    EXPECT_EQ(before, held);
    EXPECT_THROW(held = ReadJsonRecord<Settings>("not json"), MalformedInput);
    EXPECT_EQ(before, held);
}

TEST(ReadJsonRecord, StartsFromTheGivenRecordWhenOneIsPassed) {
    Settings held;
    held.speed = 4.0f;
    // speed is 4 from the given record, not the type's default of 1.5, because the text does not
    // mention it.
    const Settings read = ReadJsonRecord(R"({"rounds":6})", held);
    EXPECT_EQ(4.0f, read.speed);
    EXPECT_EQ(6, read.rounds);
}

// --- The writer ---------------------------------------------------------------------------------

TEST(JsonObjectWriter, WritesMembersInTheOrderAddedWithoutWhiteSpace) {
    JsonObjectWriter writer;
    // Member can be chained, and the text keeps the order of the calls: "b" stays ahead of "a".
    writer.Member("b", 1).Member("a", 2.5f).Member("c", true).Member("d", false).Member("e", "x");
    EXPECT_EQ(R"({"b":1,"a":2.5,"c":true,"d":false,"e":"x"})", writer.Text());
    EXPECT_EQ("{}", JsonObjectWriter{}.Text());
}

TEST(JsonObjectWriter, WritesIntegersAsIntegersAndFloatsAsShortestFloats) {
    JsonObjectWriter writer;
    // A float keeps its fraction or exponent even when it is whole, so 0 and 0.0 stay distinct in
    // the text. A third is written as 0.33333334, enough digits to give back the same float and no
    // more.
    writer.Member("i", 0).Member("min", INT_MIN).Member("max", INT_MAX)
        .Member("zero", 0.0f).Member("hundred", 100.0f).Member("rate", 0.73f)
        .Member("third", 1.0f / 3.0f).Member("big", 1e30f);
    EXPECT_EQ(R"({"i":0,"min":-2147483648,"max":2147483647,"zero":0.0,"hundred":100.0,)"
              R"("rate":0.73,"third":0.33333334,"big":1e+30})",
              writer.Text());
}

TEST(JsonObjectWriter, WritesANonFiniteFloatAsZeroSoTheTextStaysValid) {
    // JSON has no spelling for infinity or NaN, so writing them as they are would make the whole
    // text unreadable. Elements of a list are treated like single members.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> values = {inf, nan, -inf};
    JsonObjectWriter writer;
    writer.Member("a", inf).Member("b", nan).Member("c", std::span<const float>(values));
    EXPECT_EQ(R"({"a":0.0,"b":0.0,"c":[0.0,0.0,0.0]})", writer.Text());
}

TEST(JsonObjectWriter, WritesListsAsArraysAndEmptyListsAsEmptyArrays) {
    const std::vector<int> ints = {1, -2, 30};
    const std::vector<float> floats = {0.0f, 0.5f, 73.0f};
    JsonObjectWriter writer;
    writer.Member("ints", std::span<const int>(ints))
        .Member("floats", std::span<const float>(floats))
        .Member("noInts", std::span<const int>())
        .Member("noFloats", std::span<const float>());
    EXPECT_EQ(R"({"ints":[1,-2,30],"floats":[0.0,0.5,73.0],"noInts":[],"noFloats":[]})", writer.Text());
}

TEST(JsonObjectWriter, EscapesTextAndReplacesIllFormedUtf8) {
    // The text given to the writer and the exact JSON expected for it, quotes included. The slash
    // and the byte 0x7F pass through unescaped. Bytes that are not valid UTF-8 become the
    // replacement character EF BF BD, one for each bad byte here: the three bytes of the surrogate
    // give three of them.
    struct Case { std::string text; std::string json; };
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1f\x7f"s, "\"\\u0001\\u001f\x7f\""},
        {"a\0b"s, R"("a\u0000b")"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {"\xFF", "\"\xEF\xBF\xBD\""},
        {"a\xC3", "\"a\xEF\xBF\xBD\""},                      // cut short at the end
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},        // overlong
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {"\xE2\x82x", "\"\xEF\xBF\xBD\xEF\xBF\xBD" "x\""},  // a sequence broken off
    };
    for (const Case& c : cases) {
        JsonObjectWriter writer;
        writer.Member("t", std::string_view(c.text));
        EXPECT_EQ("{\"t\":" + c.json + "}", writer.Text()) << c.json;
    }
    // Names go through the same escaping as values.
    JsonObjectWriter names;
    names.Member("a\"b\n", 1);
    EXPECT_EQ(R"({"a\"b\n":1})", names.Text());
}

TEST(JsonObjectWriter, WritesNestedObjects) {
    JsonObjectWriter inner;
    inner.Member("x", 1);
    JsonObjectWriter outer;
    // A nested writer is added as the text it holds at that moment. By the time outer is added to
    // itself it has "inner" and "empty", so "self" contains those two and not itself.
    outer.Member("inner", inner).Member("empty", JsonObjectWriter{}).Member("self", outer);
    EXPECT_EQ(R"({"inner":{"x":1},"empty":{},"self":{"inner":{"x":1},"empty":{}}})", outer.Text());
}

TEST(JsonObjectWriter, WritesTextTheReaderReadsBack) {
    // Mixes characters that need escaping, an inner NUL, valid UTF-8 and one invalid byte. The s
    // suffix keeps the part behind the NUL.
    const std::string awkward = "tab\t quote\" back\\ nul\0 \x01 \xC3\xA9 \xFF"s;
    const std::vector<float> levels = {0.1f, 1.0f / 3.0f, -1e-7f, 3.4028235e38f};
    JsonObjectWriter writer;
    writer.Member("title", std::string_view(awkward))
        .Member("speed", 0.73f)
        .Member("rounds", INT_MIN)
        .Member("levels", std::span<const float>(levels));
    const Settings s = Read(writer.Text());
    // Everything comes back unchanged except the invalid byte, which the writer had replaced; left
    // as it was, it would have made the reader refuse the text.
    EXPECT_EQ(OptionalText("tab\t quote\" back\\ nul\0 \x01 \xC3\xA9 \xEF\xBF\xBD"s), s.title);
    EXPECT_EQ(0.73f, s.speed);
    EXPECT_EQ(INT_MIN, s.rounds);
    // Compared exactly, without a tolerance: the shortest form of a float must read back as the
    // very same float, the largest one included.
    EXPECT_EQ(levels, s.levels);
}

} // namespace
} // namespace ruvo
