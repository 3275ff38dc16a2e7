// Reading the commands' arguments: options with and without values, the positional arguments,
// help, and every way a command line is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DefaultConfigs.h"
#include "app/Play.h"

namespace ruvo::app {
namespace {

using ::testing::ElementsAreArray;

// What a parse with three sample options read.
struct Read {
    // Empty strings are the starting values, so a case can't tell an option that was never given
    // from one given an empty value: `--fps=` and no `--fps` both leave fps as "".
    std::vector<std::string> positional;
    std::string fps;
    std::string output;
    bool json = false;
    Parsed parsed = Parsed::Run;
};

// The handlers and the positional callback write straight into the local `read` through reference
// captures, which holds because ParseArgs runs to its end before `read` is returned. A refusal
// leaves as a UsageError, so the caller then gets no Read at all.
Read ParseSample(const std::vector<std::string_view>& args) {
    Read read;
    // Each entry gives the long name, the short name or "" for none, whether a value follows, and
    // the handler. An option without a value still has its handler called with a view, which the
    // `--json` handler ignores.
    const Option options[] = {
        {"--fps", "", true, [&](std::string_view v) { read.fps = v; }},
        {"--output", "-o", true, [&](std::string_view v) { read.output = v; }},
        {"--json", "", false, [&](std::string_view) { read.json = true; }},
    };
    // emplace_back makes an owning std::string from the view; a plain push_back would not compile,
    // since that conversion is explicit.
    read.parsed = ParseArgs(args, options, [&](std::string_view arg) { read.positional.emplace_back(arg); });
    return read;
}

TEST(ParseArgs, ReadsOptionsAndPositionalArgumentsInEveryForm) {
    struct Case {
        std::vector<std::string_view> args;
        std::vector<std::string> positional;
        std::string fps, output;
        bool json;
    };
    // In the second case `--fps` takes the next argument, 30, as its value, so only a and b are
    // left as positional. In the last case `--` itself is dropped and what follows is positional,
    // so json stays false and output stays empty.
    const Case cases[] = {
        {{}, {}, "", "", false},
        {{"a", "--fps", "30", "b"}, {"a", "b"}, "30", "", false},
        {{"--fps=30"}, {}, "30", "", false},
        {{"--fps="}, {}, "", "", false},
        {{"--fps", "-5"}, {}, "-5", "", false},  // a value may look like an option
        {{"-o", "s.jsonl", "--json"}, {}, "", "s.jsonl", true},
        {{"--output", "s.jsonl"}, {}, "", "s.jsonl", false},
        {{"--fps", "1", "--fps", "2"}, {}, "2", "", false},  // the last one wins
        {{"-"}, {"-"}, "", "", false},
        {{"--", "--json", "-o"}, {"--json", "-o"}, "", "", false},
    };
    for (const Case& c : cases) {
        const Read read = ParseSample(c.args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(read.parsed, Parsed::Run);
        EXPECT_THAT(read.positional, ElementsAreArray(c.positional));
        EXPECT_EQ(read.fps, c.fps);
        EXPECT_EQ(read.output, c.output);
        EXPECT_EQ(read.json, c.json);
    }
}

TEST(ParseArgs, HelpStopsTheReadingWhereverItComes) {
    // The first list names its type so that the element type of the whole braced list can be
    // deduced from it. In the third list `--bogus` would be refused if it were reached, so getting
    // Help shows that reading ended at `-h`.
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"--help"}, {"-h"}, {"a", "--json", "-h", "--bogus"}}) {
        EXPECT_EQ(ParseSample(args).parsed, Parsed::Help) << ::testing::PrintToString(args);
    }
    // Taken as a value or after "--", it is not a request for help.
    EXPECT_EQ(ParseSample({"--fps", "--help"}).fps, "--help");
    EXPECT_EQ(ParseSample({"--", "-h"}).parsed, Parsed::Run);
}

TEST(ParseArgs, RefusesUnknownOptionsAndMissingOrUnwantedValues) {
    // A long option is split at "=", so `--bogus=1` is reported by its name alone. A short one is
    // not split, so `-o=s.jsonl` is reported whole as one unknown option.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-o=s.jsonl"}, "unknown option '-o=s.jsonl'"},
        {{"--fps"}, "--fps needs a value"},
        {{"a", "-o"}, "-o needs a value"},
        {{"--json=yes"}, "--json takes no value"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseSample(args);
            // Reached only when nothing was thrown. It records a failure without throwing, so the
            // remaining cases still run.
            ADD_FAILURE() << ::testing::PrintToString(args) << " was accepted";
        } catch (const UsageError& error) {
            // `message` is a std::string, so this compares the text and not the pointers. Where
            // both sides are C strings, as further down, EXPECT_STREQ is needed for that.
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(OptionValues, NumbersAreReadExactlyAndWithinTheirRange) {
    const std::pair<std::string_view, double> good[] = {{"30", 30.0}, {"0.5", 0.5}, {"1e3", 1000.0}, {"1000", 1000.0}};
    // The upper bound belongs to the range while 0 does not: 1000 is read, 0 and 1000.5 are
    // refused. Exact comparison is fine here because these values are all represented exactly in a
    // double.
    for (const auto& [text, value] : good) EXPECT_EQ(PositiveNumber("--fps", text, 1000.0), value) << text;
    // The whole text must be the number, so a leading space or trailing letters are refused. "nan"
    // needs its own case because it compares false with both bounds, and a check for being too
    // small or too large would let it by.
    for (std::string_view text : {"0", "-1", "1000.5", "nan", "inf", "30fps", "", " 30", "0x10", "1,5"}) {
        EXPECT_THROW(PositiveNumber("--fps", text, 1000.0), UsageError) << "'" << text << "'";
    }
    // The loop above already shows that "0" throws; this checks only the wording, including the
    // limit printed as 1000 without decimals.
    try {
        PositiveNumber("--fps", "0", 1000.0);
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "--fps needs a number above 0 and at most 1000, not '0'");
    }
}

TEST(OptionValues, SeedsAreWholeNumbersThatFitThirtyTwoBits) {
    EXPECT_EQ(Seed("--seed", "0"), 0u);
    // 4294967295 is 2^32 - 1, the largest value of 32 bits; the first refused text below is one
    // more.
    EXPECT_EQ(Seed("--seed", "4294967295"), 4294967295u);
    for (std::string_view text : {"4294967296", "-1", "1.5", "", "7 ", "+7"}) {
        EXPECT_THROW(Seed("--seed", text), UsageError) << "'" << text << "'";
    }
}

TEST(OptionValues, SizesAreTwoWholeNumbersWithinTheirBounds) {
    EXPECT_EQ(SizeValue("--size", "1280x720", 16, 4096), (PixelSize{1280, 720}));
    // Both bounds are inclusive and hold for each side by itself, so 16 and 4096 may stand
    // together.
    EXPECT_EQ(SizeValue("--size", "16x4096", 16, 4096), (PixelSize{16, 4096}));
    for (std::string_view text : {"15x720", "1280x4097", "1280", "x720", "1280x", "1280X720", "-16x16", "+16x16",
                                  "16x16x16", " 16x16", "16 x16", "1e3x16", "16.0x16", "99999999999x16", ""}) {
        EXPECT_THROW(SizeValue("--size", text, 16, 4096), UsageError) << "'" << text << "'";
    }
    try {
        SizeValue("--size", "8x8", 16, 4096);
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "--size needs WIDTHxHEIGHT, each a whole number from 16 to 4096, not '8x8'");
    }
}

TEST(PlayArgs, NeedOneKnownGameTypeAndKeepTheOptions) {
    PlayOptions options;
    ASSERT_EQ(ParsePlayArgs(std::vector<std::string_view>{"DRONE", "--seconds", "2", "--fps", "30", "--seed", "9",
                                                          "--json"},
                            options),
              Parsed::Run);
    EXPECT_EQ(options.gameType, "DRONE");
    EXPECT_EQ(options.seconds, 2.0);
    EXPECT_EQ(options.fps, 30.0);
    EXPECT_EQ(options.seed, 9u);
    EXPECT_TRUE(options.json);
    // 0.1 seconds at 10 frames a second is exactly one frame, the shortest play accepted.
    PlayOptions oneFrame;
    EXPECT_EQ(ParsePlayArgs(std::vector<std::string_view>{"DRONE", "--seconds", "0.1", "--fps", "10"}, oneFrame),
              Parsed::Run);

    PlayOptions help;
    EXPECT_EQ(ParsePlayArgs(std::vector<std::string_view>{"--help"}, help), Parsed::Help) << "no GAME_TYPE needed";

    // With the default 60 frames a second, 0.01 seconds makes 0.6 of a frame and is refused. The
    // same rule catches a tiny rate: the default 10 seconds at 1e-300 is far below one frame. The
    // conflict of `--autopilot` and `--idle` has one message, whichever comes first.
    const std::pair<std::vector<std::string_view>, std::string> bad[] = {
        {{}, "GAME_TYPE is missing"},
        {{"kangaroo_surfing"}, "'kangaroo_surfing' is not a game type"},
        {{"BALANCE_ASSESSMENT"}, "'BALANCE_ASSESSMENT' is not a game type"},
        {{"DRONE", "JUNGLE"}, "unexpected argument 'JUNGLE'"},
        {{"DRONE", "--seconds", "86401"}, "--seconds needs a number above 0 and at most 86400, not '86401'"},
        {{"DRONE", "-o", "x"}, "unknown option '-o'"},  // record's option, not play's
        // A play shorter than one frame would run none, not even the handshake.
        {{"DRONE", "--seconds", "0.01"}, "--seconds 0.01 is shorter than one frame at --fps 60"},
        {{"DRONE", "--seconds", "1e-320"}, "--seconds 1e-320 is shorter than one frame at --fps 60"},
        {{"DRONE", "--fps", "1e-300"}, "--seconds 10 is shorter than one frame at --fps 1e-300"},
        {{"DRONE", "--config", ""}, "--config needs a file or JSON text"},
        {{"DRONE", "--snapshot", ""}, "--snapshot needs a file name"},
        {{"DRONE", "--size", "0x0"}, "--size needs WIDTHxHEIGHT, each a whole number from 16 to 4096, not '0x0'"},
        {{"DRONE", "--window=yes"}, "--window takes no value"},
        {{"DRONE", "--autopilot", "--idle"}, "--autopilot and --idle cannot be given together"},
        {{"DRONE", "--idle", "--window", "--autopilot"}, "--autopilot and --idle cannot be given together"},
    };
    for (const auto& [args, message] : bad) {
        // Fresh options for each case, so nothing read by an earlier one can cause or hide a
        // refusal.
        PlayOptions refused;
        try {
            ParsePlayArgs(args, refused);
            ADD_FAILURE() << ::testing::PrintToString(args) << " was accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(PlayArgs, ReadTheConfigurationThePictureAndTheWindow) {
    PlayOptions defaults;
    ASSERT_EQ(ParsePlayArgs(std::vector<std::string_view>{"DRONE"}, defaults), Parsed::Run);
    // The option stays unset rather than being filled in while parsing; StartConfig then looks up
    // the default by game type.
    EXPECT_EQ(defaults.config, std::nullopt) << "the game's default";
    EXPECT_EQ(StartConfig(defaults), DefaultConfig("DRONE"));
    EXPECT_EQ(defaults.snapshot, "");
    EXPECT_EQ(defaults.size, kDefaultPictureSize);
    EXPECT_FALSE(defaults.window);

    PlayOptions options;
    ASSERT_EQ(ParsePlayArgs(std::vector<std::string_view>{"DRONE", "--config", R"({"durationSec":5})", "--snapshot",
                                                          "last.png", "--size=640x360"},
                            options),
              Parsed::Run);
    EXPECT_EQ(options.config, R"({"durationSec":5})");
    EXPECT_EQ(StartConfig(options), R"({"durationSec":5})");
    EXPECT_EQ(options.snapshot, "last.png");
    EXPECT_EQ(options.size, (PixelSize{640, 360}));
    EXPECT_EQ(options.seconds, 10.0) << "a picture changes nothing of the play's length";
}

TEST(PlayArgs, AWindowPlaysUntilItClosesUnlessSecondsAreGiven) {
    PlayOptions open;
    ASSERT_EQ(ParsePlayArgs(std::vector<std::string_view>{"DRONE", "--window"}, open), Parsed::Run);
    EXPECT_TRUE(open.window);
    // Without `--seconds` a window gets the longest session, not the 10 seconds of a headless
    // play.
    EXPECT_EQ(open.seconds, kMaxSessionSeconds);
    // Both orders are tried because the window's longer default must not overwrite seconds that
    // were given, whether they come before or after `--window`.
    for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"DRONE", "--window", "--seconds", "5"},
                                                      {"DRONE", "--seconds", "5", "--window"}}) {
        PlayOptions timed;
        ASSERT_EQ(ParsePlayArgs(args, timed), Parsed::Run);
        EXPECT_EQ(timed.seconds, 5.0) << ::testing::PrintToString(args);
    }
}

// Headless plays are the autopilot's unless --idle; a window is the keys' unless another pilot
// is asked for. snapshot and record read the same options.
TEST(PlayArgs, ChooseWhoSendsTheForces) {
    struct Case {
        std::vector<std::string_view> args;
        Pilot pilot;
        bool autopilot, user;
    };
    // The two answers are not opposites. Pilot::Default without a window gives true for both,
    // adding `--window` turns only the autopilot off, and Pilot::Idle gives false for both. A
    // named pilot outweighs the window, and repeating `--autopilot` is accepted.
    const Case cases[] = {
        {{"DRONE"}, Pilot::Default, true, true},
        {{"DRONE", "--window"}, Pilot::Default, false, true},
        {{"DRONE", "--autopilot"}, Pilot::Autopilot, true, false},
        {{"DRONE", "--autopilot", "--window", "--autopilot"}, Pilot::Autopilot, true, false},
        {{"DRONE", "--idle"}, Pilot::Idle, false, false},
        {{"DRONE", "--window", "--idle"}, Pilot::Idle, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        PlayOptions options;
        ASSERT_EQ(ParsePlayArgs(c.args, options), Parsed::Run);
        EXPECT_EQ(options.pilot, c.pilot);
        EXPECT_EQ(AutopilotPlays(options), c.autopilot);
        EXPECT_EQ(UserPlays(options), c.user);
    }
}

}  // namespace
}  // namespace ruvo::app
