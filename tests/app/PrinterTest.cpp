// The printed forms of calls, messages, errors and summaries, and the number and string texts
// behind the JSON Lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/Printer.h"

namespace ruvo::app {
namespace {

using ::testing::ElementsAre;
using Outcome = CallResult::Outcome;

// Without a third argument the moment carries no game time, and the JSON line then has no "game"
// key at all.
Moment At(double at, std::int64_t frame, std::optional<double> game = std::nullopt) { return {at, frame, game}; }

// Prints the same events through `make`'s printer and returns the lines.
std::vector<std::string> PrintSampleEvents(std::unique_ptr<EventPrinter> (*make)(LineOutput)) {
    // Declared before the printer, whose sink writes into it by reference. The sink gets a view of
    // the line and stores a copy, so the strings do not depend on the printer's own buffer.
    std::vector<std::string> lines;
    const auto printer = make([&](std::string_view line) { lines.emplace_back(line); });
    // The three calls differ in their argument: a text, none (nullopt) and an empty one. JSON must
    // keep the last two apart, "arg" left out against "arg":"", and the text form shows an empty
    // argument as a trailing space.
    printer->Call(At(0.05, 3), "ScenesManager", "LoadGame", "KANGAROO_SURFING");
    printer->Call(At(0.05, 3), "IntroManager", "UnityLoadedAck", std::nullopt);
    printer->Call(At(0.05, 3), "IntroManager", "UnityLoaded", "");
    printer->Press(At(2.5, 150), "pause");
    // The clock (3) and the game time (2.5) differ here, and the text holds quotes and a
    // backslash, so this one event covers both the "game" key and the escaping.
    printer->Message(At(3, 180, 2.5), R"(GameEnded_{"Score":12,"note":"a\b"})");
    printer->Error(At(0.0, 0), "no such object");
    // The summary is printed from the values handed in, not counted from the events: it says 2
    // messages though one was printed above.
    printer->Summary({30, 1.0, 2});
    return lines;
}

TEST(JsonPrinter, WritesOneJsonObjectPerEventWithItsMoment) {
    const std::vector<std::string> lines = PrintSampleEvents(&MakeJsonPrinter);
    // The lines are compared as text, so the order of the keys and the form of the numbers count
    // as well: 3.0 is written as 3, and "game" stands between "at" and "frame".
    EXPECT_THAT(lines,
                ElementsAre(R"({"at":0.05,"frame":3,"call":{"object":"ScenesManager","method":"LoadGame","arg":"KANGAROO_SURFING"}})",
                            R"({"at":0.05,"frame":3,"call":{"object":"IntroManager","method":"UnityLoadedAck"}})",
                            R"({"at":0.05,"frame":3,"call":{"object":"IntroManager","method":"UnityLoaded","arg":""}})",
                            R"({"at":2.5,"frame":150,"press":"pause"})",
                            R"({"at":3,"game":2.5,"frame":180,"message":"GameEnded_{\"Score\":12,\"note\":\"a\\b\"}"})",
                            R"({"at":0,"frame":0,"error":"no such object"})",
                            R"({"summary":{"frames":30,"seconds":1,"messages":2}})"));
    // A machine reads the message back exactly as it was sent.
    EXPECT_EQ(nlohmann::json::parse(lines[4])["message"], R"(GameEnded_{"Score":12,"note":"a\b"})");
}

TEST(TextPrinter, WritesArrowsForCallsAndMessagesAndTheSummaryLine) {
    // The text form leaves out the moments. An error is indented and put in parentheses below the
    // call it belongs to, and the seconds get two decimals.
    EXPECT_THAT(PrintSampleEvents(&MakeTextPrinter),
                ElementsAre("→ ScenesManager.LoadGame KANGAROO_SURFING", "→ IntroManager.UnityLoadedAck",
                            "→ IntroManager.UnityLoaded ", "→ press pause", R"(← GameEnded_{"Score":12,"note":"a\b"})",
                            "  (no such object)", "30 frames, 1.00 s of game time, 2 messages sent"));
}

TEST(ShownArgument, PutsAnArgumentOnOneLineAndSummarisesALongOne) {
    // Exactly the longest argument shown whole: 100 bytes pass unchanged, and the 101 of the case
    // with one more letter are cut.
    const std::string hundred(100, 'a');
    // A run of white space becomes one space, also at either end: the line end after the closing
    // brace stays as a trailing space. In the last case 60 spaces and 100 letters fold to 101
    // bytes, one too many, so the space and 99 letters are kept while the size told is the
    // unfolded 160.
    const std::pair<std::string, std::string> cases[] = {
        {"KANGAROO_SURFING", "KANGAROO_SURFING"},
        {"", ""},
        {"{\n  \"durationSec\": 5,\r\n\t\"difficulty\": 3\n}\n", R"({ "durationSec": 5, "difficulty": 3 } )"},
        {hundred, hundred},
        {hundred + "b", hundred + "… (101 bytes)"},
        // The cut backs off a character it would split: "é" is two bytes, from byte 99 on.
        {std::string(99, 'a') + "é" + hundred, std::string(99, 'a') + "… (201 bytes)"},
        // Counted once its white space is folded; the size told is the argument's own.
        {std::string(60, ' ') + hundred, " " + std::string(99, 'a') + "… (160 bytes)"},
    };
    for (const auto& [argument, shown] : cases) EXPECT_EQ(ShownArgument(argument), shown) << argument;
}

TEST(Printers, ShowALongArgumentSummarisedAsTextAndWholeAsJson) {
    // The 200 spaces and the line end fold to one space each, which leaves 34 bytes for the text
    // line, while the JSON line has to carry all of the white space.
    const std::string config = "{\"setConfigs\":[" + std::string(200, ' ') + "],\n\"difficulty\":5}";
    std::vector<std::string> text, json;
    MakeTextPrinter([&](std::string_view line) { text.emplace_back(line); })->Call({}, "SurfManager", "startGame", config);
    MakeJsonPrinter([&](std::string_view line) { json.emplace_back(line); })->Call({}, "SurfManager", "startGame", config);
    // The expected text comes from ShownArgument itself, so this checks that the printer uses it;
    // the test above fixes what it returns.
    EXPECT_THAT(text, ElementsAre("→ SurfManager.startGame " + ShownArgument(config)));
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(json[0])["call"]["arg"], config);
}

TEST(NumberText, IsTheShortestTextThatReadsBackAsTheSameDouble) {
    // 0.1 + 0.2 needs 17 digits to be told from 0.3, while 0.05 needs one. The exponent has at
    // least two digits, as std::to_chars writes it, and a value that is not finite becomes 0 so
    // that the line stays valid JSON.
    const std::pair<double, std::string_view> cases[] = {
        {0.0, "0"},
        {1.0, "1"},
        {0.05, "0.05"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 60, "0.016666666666666666"},
        {1e-7, "1e-07"},
        {86400.0, "86400"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},  // JSON has no NaN
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;

    // The last two are the smallest positive double and the largest finite one, the ends of the
    // range that has to survive the round trip.
    for (double value : {1.0 / 3, 0.1 * 3, 12345.678901234567, 5e-324, 1.7976931348623157e308}) {
        const std::string text = NumberText(value);
        // None of the values is 0, so a text that from_chars cannot read leaves 0.0 here and fails
        // the comparison.
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
        EXPECT_EQ(nlohmann::json::parse(text).get<double>(), value) << text << " is valid JSON";
    }
}

TEST(JsonString, EscapesWhatJsonNeedsAndReplacesBrokenUtf8) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain", R"("plain")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(back\slash)", R"("back\\slash")"},
        {"line\nfeed\ttab", R"("line\nfeed\ttab")"},
        {std::string_view("\x01\0", 2), R"("\u0001\u0000")"},
        {"kängurú", "\"kängurú\""},
        {"bad \xff byte", "\"bad \xef\xbf\xbd byte\""},
        {"", R"("")"},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json);
}

TEST(PrintingBridge, PrintsEveryMessageAndKeepsThemForTheHostOnlyWhenAsked) {
    // Both modes must print and count alike; they may differ only in what TakeUnanswered hands
    // back.
    for (const auto unanswered : {PrintingBridge::Unanswered::Keep, PrintingBridge::Unanswered::Drop}) {
        const bool keep = unanswered == PrintingBridge::Unanswered::Keep;
        SCOPED_TRACE(keep ? "kept" : "dropped");
        Module module({1u});
        std::vector<std::string> lines;
        // The bridge is handed this printer, so the printer is declared first and destroyed after
        // it.
        const auto printer = MakeTextPrinter([&](std::string_view line) { lines.emplace_back(line); });
        PrintingBridge bridge(module.engine(), 60, *printer, unanswered);
        bridge.Send("a");
        // While held, a message is not even printed. Release lets "b" out behind "a", so the order
        // of sending is kept.
        bridge.Hold();
        bridge.Send("b");
        EXPECT_THAT(lines, ElementsAre("← a")) << "held";
        bridge.Release();
        EXPECT_THAT(lines, ElementsAre("← a", "← b"));
        EXPECT_EQ(bridge.Sent(), 2);
        const std::vector<std::string> kept = keep ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{};
        EXPECT_EQ(bridge.TakeUnanswered(), kept);
        // Taking empties the store: a second call must not hand the same messages out again.
        EXPECT_TRUE(bridge.TakeUnanswered().empty());
    }
}

TEST(MomentOf, IsTheHostsClockWithTheGameTimeBesideItWhereThatDiffers) {
    Module module({1u});
    // Adding 0.1 three times gives 0.30000000000000004, which NumberText would show in full. The
    // moment is the frame count over the rate, 3 / 10, and prints as 0.3.
    for (int i = 0; i < 3; ++i) module.Frame(0.1);
    const Moment running = MomentOf(module.engine(), 10);
    EXPECT_EQ(NumberText(running.at), "0.3") << "3 × 0.1, not 0.1 + 0.1 + 0.1";
    EXPECT_EQ(running.frame, 3);
    EXPECT_EQ(running.game, std::nullopt);

    // At scale 0 the frames still count, so the clock goes on to 5 / 10 = 0.5 while the game time
    // stays near 0.3. Now that the two differ, the moment carries both.
    ASSERT_TRUE(module.engine().time().SetTimeScale(0.0f));
    for (int i = 0; i < 2; ++i) module.Frame(0.1);
    const Moment paused = MomentOf(module.engine(), 10);
    EXPECT_EQ(paused.at, 0.5);
    ASSERT_TRUE(paused.game.has_value());
    EXPECT_NEAR(*paused.game, 0.3, 1e-9) << "the game time stood still";
}

TEST(CallError, NamesTheOutcomeOrGivesTheErrorTextOfACallThatDidNotGoThrough) {
    // A queued call counts as gone through, like a handled one, and has no error. A failure
    // without a text of its own still gets a word, so its error line is not blank.
    EXPECT_EQ(CallError({Outcome::Handled, ""}), std::nullopt);
    EXPECT_EQ(CallError({Outcome::Queued, ""}), std::nullopt);
    EXPECT_EQ(CallError({Outcome::NoSuchObject, ""}), "no such object");
    EXPECT_EQ(CallError({Outcome::NoSuchMethod, ""}), "no such method");
    EXPECT_EQ(CallError({Outcome::Failed, "Failed to get a valid sceneName"}), "Failed to get a valid sceneName");
    EXPECT_EQ(CallError({Outcome::Failed, ""}), "failed");
}

}  // namespace
}  // namespace ruvo::app
