// The session format: what each kind of line reads as, every way a line is refused (with its
// line number), reading files safely, writing lines that read back exactly, and the host clock
// that decides before which frame a line is delivered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "tests/support/TempFolder.h"

namespace ruvo::app {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::string_literals;

// The `line` given here is the number the reader must report for the step, counted from 1.
SessionStep Step(double at, decltype(SessionStep::action) action, int line) { return {at, std::move(action), line}; }

// {"at": 1} padded with spaces to exactly the longest line allowed.
std::string LineOfTheLimit() {
    // The 9 bytes get 65527 spaces just before the closing brace, which makes 65536. The brace is
    // thus the last byte allowed, and a reader that cut the line even one byte short would be left
    // with broken JSON.
    std::string line = "{\"at\": 1}";
    line.insert(line.size() - 1, kMaxSessionLineBytes - line.size(), ' ');
    return line;
}

TEST(ReadSession, ReadsCallsPressesAndMomentsSkippingBlankLinesAndUnknownMembers) {
    const std::string text =
        "{\"at\": 0, \"object\": \"IntroManager\", \"method\": \"UnityLoadedAck\"}\n"
        "\n"
        "   \t\r\n"
        "{\"at\": 0.05, \"object\": \"ScenesManager\", \"method\": \"LoadGame\", \"arg\": \"DRONE\", \"note\": [1]}\r\n"
        "{\"at\": 0.05, \"object\": \"DroneManager\", \"method\": \"startGame\", \"arg\": \"{\\\"durationSec\\\":5}\"}\n"
        "{\"at\": 2, \"press\": \"pause\"}\n"
        "{\"press\": \"back\", \"at\": 2.5}\n"
        "{\"at\": 10}";  // no line feed after the last line
    EXPECT_THAT(ReadSession(text),
                ElementsAre(Step(0.0, SessionCall{"IntroManager", "UnityLoadedAck", std::nullopt}, 1),
                            Step(0.05, SessionCall{"ScenesManager", "LoadGame", "DRONE"}, 4),
                            Step(0.05, SessionCall{"DroneManager", "startGame", R"({"durationSec":5})"}, 5),
                            Step(2.0, ButtonRole::Pause, 6), Step(2.5, ButtonRole::Back, 7),
                            Step(10.0, std::monostate{}, 8)));
}

TEST(ReadSession, ReadsEveryPressRole) {
    // Takes the roles from the shared list, so a role added there is tested without a change here.
    for (ButtonRole role : kButtonRoles) {
        const std::string line = "{\"at\":1,\"press\":\"" + std::string(RoleName(role)) + "\"}";
        EXPECT_THAT(ReadSession(line), ElementsAre(Step(1.0, role, 1))) << line;
    }
}

TEST(ReadSession, AnEmptyOrBlankSessionHasNoSteps) {
    EXPECT_TRUE(ReadSession("").empty());
    EXPECT_TRUE(ReadSession("\n\n  \n").empty());
}

TEST(ReadSession, RefusesTheFirstMalformedLineWithItsNumber) {
    struct Case {
        std::string text;
        std::int64_t line;
        std::string what;
    };
    // Each `what` is the beginning of the message, which lets the parser's own details follow it.
    // The two texts holding a NUL need the `s` suffix: built from a plain literal, the string
    // would end at the NUL and the case would test something else. In the case ending in two CRs,
    // one is taken as part of the line end and the other remains as byte 65537.
    const Case cases[] = {
        {"not json", 1, "not valid JSON"},
        {"{\"at\": 0} trailing", 1, "not valid JSON"},
        {"{\"at\": 0, \"object\": \"A\", \"method\": \"m\", \"arg\": \"\xff\"}", 1, "not valid JSON"},
        {"[1, 2]", 1, "not a JSON object"},
        {"\"at\"", 1, "not a JSON object"},
        {"{\"object\": \"A\", \"method\": \"m\"}", 1, "no 'at'"},
        {"{\"at\": \"1\"}", 1, "'at' must be a number"},
        {"{\"at\": null}", 1, "'at' must be a number"},
        {"{\"at\": -0.5}", 1, "'at' is negative"},
        {"{\"at\": 1e400}", 1, "not valid JSON: number overflow parsing '1e400'"},
        {"{\"at\": 86400.5}", 1, "'at' is beyond 86400 s"},
        {"{\"at\": 1}\n{\"at\": 0.5}", 2, "'at' goes back in time: 0.5 after 1"},
        {"{\"at\": 0, \"press\": \"pause\", \"object\": \"A\", \"method\": \"m\"}", 1, "both 'press' and 'object'"},
        {"{\"at\": 0, \"object\": \"A\"}", 1, "'object' without 'method'"},
        {"{\"at\": 0, \"method\": \"m\"}", 1, "'method' without 'object'"},
        {"{\"at\": 0, \"arg\": \"x\"}", 1, "'arg' without 'object'"},
        {"{\"at\": 0, \"press\": \"pause\", \"arg\": \"x\"}", 1, "'arg' without 'object'"},
        {"{\"at\": 0, \"press\": \"jump\"}", 1, "unknown press role \"jump\" (one of pause, mute, end, redo, back)"},
        {"{\"at\": 0, \"press\": \"Pause\"}", 1, "unknown press role \"Pause\""},
        // The file's text is quoted as JSON, so no escape sequence reaches the terminal raw.
        {"{\"at\": 0, \"press\": \"\\u001b[2J\\n\"}", 1, "unknown press role \"\\u001b[2J\\n\""},
        {"{\"at\": 0, \"object\": 1, \"method\": \"m\"}", 1, "'object' must be text"},
        {"{\"at\": 0, \"object\": \"A\", \"method\": [\"m\"]}", 1, "'method' must be text"},
        {"{\"at\": 0, \"object\": \"A\", \"method\": \"m\", \"arg\": null}", 1, "'arg' must be text"},
        {"{\"at\": 0, \"press\": true}", 1, "'press' must be text"},
        // Lines are counted from 1, blank ones included.
        {"\n\n{\"at\": 0}\n   \n{\"at\": ", 5, "not valid JSON"},
        {"{\"at\": 0}\n" + std::string(kMaxSessionLineBytes + 1, ' '), 2, "longer than 65536 bytes"},
        {LineOfTheLimit() + "\r\r", 1, "longer than 65536 bytes"},  // only one CR ends a line
        // The JSON parser would stop at the NUL and see a good line.
        {"{\"at\": 0.1}\0garbage"s, 1, "holds a NUL byte"},
        {"{\"at\": 0.1, \"press\": \"pause\0\"}"s, 1, "holds a NUL byte"},
    };
    for (const Case& c : cases) {
        // Shortened because two of the texts are over 64 KiB long.
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            ReadSession(c.text);
            // Reached when nothing was thrown; being a non-fatal failure, it lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const SessionError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_THAT(error.what(), StartsWith(c.what));
        }
    }
}

TEST(ReadSession, AcceptsEqualMomentsAndALineOfExactlyTheLimitWithOrWithoutACarriageReturn) {
    const std::string line = LineOfTheLimit();
    ASSERT_EQ(line.size(), kMaxSessionLineBytes);
    // Four steps, all at 1 s: a time equal to the one before is not going back. The CR of a line
    // end is left out of the length, even on the last line, where no line feed follows it.
    EXPECT_EQ(ReadSession("{\"at\": 1}\n" + line + "\r\n" + line + "\n" + line + "\r").size(), 4u);
}

class SessionFileTest : public ::testing::Test {
protected:
    // Every step of the file, checked and then read again.
    static std::vector<SessionStep> ReadBack(const std::string& path) {
        // Construction already reads the whole file and throws SessionError if a line is
        // malformed, so the steps below come from a second reading.
        CheckedSessionFile file(path);
        std::vector<SessionStep> steps;
        file.ForEachStep([&](const SessionStep& step) {
            steps.push_back(step);
            // True asks for the next step; false would end the reading early.
            return true;
        });
        return steps;
    }

    std::string Write(const std::string& name, const std::string& contents) { return folder_.Write(name, contents); }

    // Inside ruvo::app, `testing` means ruvo::testing; GoogleTest's own namespace needs the
    // leading `::`, as in the base class above. The folder must stay declared before `dir_`, which
    // is initialised from its path.
    testing::TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.path();
};

TEST_F(SessionFileTest, ReadsAFileAsItReadsText) {
    const std::string text = "{\"at\": 0.5, \"press\": \"mute\"}\r\n\n{\"at\": 1}";
    EXPECT_EQ(ReadBack(Write("good.jsonl", text)), ReadSession(text));
    EXPECT_TRUE(ReadBack(Write("empty.jsonl", "")).empty());
}

TEST_F(SessionFileTest, IsCheckedWholeBeforeAnyStepAndReadAgainEachTimeUntilTheSinkStops) {
    EXPECT_THROW(CheckedSessionFile(Write("bad.jsonl", "{\"at\": 0}\n{\"at\": 1}\n{\"at\": 0.5}\n")), SessionError);

    CheckedSessionFile file(Write("three.jsonl", "{\"at\": 0}\n{\"at\": 1}\n{\"at\": 2}\n"));
    // The full reading after the one stopped at a single step shows that each call starts again
    // from the top of the file, and that stopping early is no error.
    for (const std::size_t stopAt : {3u, 1u, 3u}) {
        std::vector<double> seen;
        file.ForEachStep([&](const SessionStep& step) {
            seen.push_back(step.at);
            // With stopAt 1 the first step makes this 1 < 1, false, so the sink is not called
            // again and `seen` holds just 0.0.
            return seen.size() < stopAt;
        });
        const std::vector<double> all{0.0, 1.0, 2.0};
        EXPECT_EQ(seen, std::vector<double>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(stopAt)));
    }
}

TEST_F(SessionFileTest, AFileChangedSinceItWasCheckedIsAFileErrorOnceReadToItsEnd) {
    const std::string checked = "{\"at\": 0}\n{\"at\": 1}\n";
    // Each changed text is a well-formed session in itself, so the error can come only from
    // comparing it with what was checked. The first case keeps the byte count, which a check of
    // the file's size alone would miss.
    const std::pair<const char*, std::string> cases[] = {
        {"a moment changed, the length kept", "{\"at\": 0}\n{\"at\": 2}\n"},
        {"cut short", "{\"at\": 0}\n"},
        {"a line added", checked + "{\"at\": 3}\n"},
    };
    for (const auto& [what, changed] : cases) {
        SCOPED_TRACE(what);
        const std::string path = Write("changing.jsonl", checked);
        CheckedSessionFile file(path);
        // Overwrites the same path after the check and before the steps are read, the window this
        // test is about.
        Write("changing.jsonl", changed);
        try {
            // The sink must keep returning true here: the change is reported once the reading
            // reaches the end of the file.
            file.ForEachStep([](const SessionStep&) { return true; });
            ADD_FAILURE() << "the change went unnoticed";
        } catch (const SessionFileError& error) {
            EXPECT_EQ(error.what(), "'" + path + "' changed while it was replayed");
        }
    }
}

TEST_F(SessionFileTest, AMissingOrUnreadableFileIsAFileError) {
    try {
        ReadBack((dir_ / "missing.jsonl").string());
        ADD_FAILURE() << "a missing file was read";
    } catch (const SessionFileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot open"));
        EXPECT_THAT(error.what(), HasSubstr("missing.jsonl': No such file or directory"));
    }
    try {
        ReadBack(dir_.string());
        ADD_FAILURE() << "a directory was read";
    } catch (const SessionFileError& error) {
        // Platforms differ on whether opening a directory fails at once or only its reading does,
        // so either message will do.
        EXPECT_THAT(error.what(), AnyOf(HasSubstr("cannot read"), HasSubstr("cannot open")));
    }
}

TEST_F(SessionFileTest, ALineLongerThanTheLimitIsMalformedWhereverTheReadsSplitIt) {
    // Longer than one read block too, so the limit holds across blocks.
    const std::string longLine(kMaxSessionLineBytes + 1, ' ');
    // In the first text a line feed and a good line follow the long one; in the second the file
    // ends inside it, so the limit must hold without a line end too. The blank line counts, which
    // makes the long line number 3.
    for (const std::string& text : {"{\"at\": 0}\n\n" + longLine + "\n{\"at\": 1}", "{\"at\": 0}\n\n" + longLine}) {
        try {
            ReadBack(Write("long.jsonl", text));
            ADD_FAILURE() << "a long line was accepted";
        } catch (const SessionError& error) {
            EXPECT_EQ(error.line(), 3);
            EXPECT_STREQ(error.what(), "longer than 65536 bytes");
        }
    }
    // The CR after a line of the limit falls in the next read block.
    const std::string limit = LineOfTheLimit();
    EXPECT_EQ(ReadBack(Write("limit.jsonl", limit + "\r\n" + limit + "\n" + limit + "\r")).size(), 3u);
    // One CR belongs to the line end; the other counts as a byte of the line and takes it to
    // 65537.
    EXPECT_THROW(ReadBack(Write("limit.jsonl", limit + "\r\r\n")), SessionError);
}

TEST(SessionLine, ReadsBackAsTheSameStepsWithTheSameMomentsExactly) {
    const std::vector<SessionStep> steps{
        Step(0.0, SessionCall{"IntroManager", "UnityLoadedAck", std::nullopt}, 1),
        Step(1.0 / 60, SessionCall{"ScenesManager", "LoadGame", "KANGAROO_SURFING"}, 2),
        Step(0.1 + 0.2, SessionCall{"SurfManager", "startGame", "{\"durationSec\":60,\n\"t\":\"\\u00e9\"}"}, 3),
        Step(1.0 / 3, SessionCall{"SurfManager", "setPlatformForces", ""}, 4),
        Step(1.0 / 3, ButtonRole::Redo, 5),
        Step(86400.0, std::monostate{}, 6),
    };
    std::string text;
    for (const SessionStep& step : steps) text += SessionLine(step) + "\n";
    // One line is written per step, so the line numbers 1 to 6 given above match those read back.
    EXPECT_EQ(ReadSession(text), steps);
    EXPECT_EQ(SessionLine(steps[1]),
              R"({"at":0.016666666666666666,"object":"ScenesManager","method":"LoadGame","arg":"KANGAROO_SURFING"})");
    EXPECT_EQ(SessionLine(steps[4]), R"({"at":0.3333333333333333,"press":"redo"})");
    EXPECT_EQ(SessionLine(steps[5]), R"({"at":86400})");
}

TEST(HostClock, FramesStartAtWholeStepsAndAStepGoesBeforeTheFirstFrameStartingAtOrAfterIt) {
    EXPECT_EQ(FrameStart(1, 60), 0.0);
    EXPECT_DOUBLE_EQ(FrameStart(4, 10), 0.3);
    struct Case {
        double at, fps;
        std::int64_t frame;  // the first frame the step is due before
    };
    // Frame n starts at (n - 1) / fps. At 10 fps, 0.25 falls between the starts of frame 3 (0.2)
    // and frame 4 (0.3), so it goes before frame 4. The sum 0.1 + 0.2 lies a hair above 0.3 and
    // still belongs to frame 4, while 0.3000001 is really later and waits for frame 5: the
    // tolerance must cover rounding but stay under 1e-7 s.
    const Case cases[] = {
        {0.0, 60, 1},       {0.25, 10, 4}, {0.3, 10, 4},  {0.3000001, 10, 5},
        {0.05, 60, 4},      // 3/60 s, forgiven its rounding
        {1.0, 30, 31},      {0.1 + 0.2, 10, 4},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(DueBefore(c.at, c.frame, c.fps)) << c.at << " at " << c.fps << " fps";
        // Not yet due one frame earlier, which together with the line above pins the exact frame.
        // For a step at 0 this asks about frame 0, before the first one.
        EXPECT_FALSE(DueBefore(c.at, c.frame - 1, c.fps)) << c.at << " at " << c.fps << " fps";
    }
}

}  // namespace
}  // namespace ruvo::app
