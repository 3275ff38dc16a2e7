// How long a play runs: its frames for --seconds and --fps, bounded so that a recording's
// closing moment can be read back, and an end as soon as the output fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Play.h"

namespace ruvo::app {
namespace {

TEST(PlayFrames, AreSecondsTimesFramesASecondRoundedUpButNoneEndingAfterTheLastMoment) {
    struct Case {
        double seconds, fps;
        std::int64_t frames;
    };
    const Case cases[] = {
        {1, 30, 30},
        {0.5, 60, 30},
        {0.3, 10, 3},  // 3.0000000000000004 frames, forgiven its rounding
        {2.5, 1, 3},
        {86400, 1000, 86'400'000},
        // ceil(S × F) frames would end after 86400 s.
        {86400, 23.976, 2'071'526},
        {86399.99, 23.976, 2'071'526},
        {86400, 0.001, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.fps << " fps");
        const std::int64_t frames = PlayFrames(c.seconds, c.fps);
        EXPECT_EQ(frames, c.frames);
        // The moment a recording of it ends with is one a session can hold.
        const SessionStep end{FrameStart(frames + 1, c.fps), {}};
        EXPECT_EQ(ReadSession(SessionLine(end)).at(0).at, end.at);
    }
}

TEST(PlayHost, EndsAfterTheFrameWhereTheOutputFails) {
    PlayOptions options;
    options.gameType = "KANGAROO_SURFING";
    options.seconds = 1;
    options.fps = 30;
    std::vector<std::string> lines;
    const auto printer = MakeJsonPrinter([&](std::string_view line) { lines.emplace_back(line); });
    int checks = 0;
    PlayHost host(options, *printer);
    const RunSummary summary = host.Run(PlayFrames(options.seconds, options.fps), nullptr, [&] { return ++checks == 3; });
    EXPECT_EQ(summary.frames, 3);
    EXPECT_EQ(checks, 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), ::testing::StartsWith(R"({"summary":{"frames":3,)"));
}

}  // namespace
}  // namespace ruvo::app
