// The progress line of a long run: silent for the first seconds, then rewritten in place at
// most twice a second, and cleared at the end only when it was shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Progress.h"

namespace ruvo::app {
namespace {

using ::testing::ElementsAre;

TEST(Progress, ShowsOnlyAfterTheQuietSecondsAndAtMostTwiceASecond) {
    double wall = 100.0;
    std::vector<std::string> written;
    Progress progress(30.0, [&](std::string_view text) { written.emplace_back(text); }, [&] { return wall; });

    wall = 102.9;
    progress.Update(5.0, 300);
    EXPECT_TRUE(written.empty()) << "a run over in a few seconds shows nothing";
    wall = 104.0;
    progress.Update(6.0, 360);
    wall = 104.2;
    progress.Update(6.5, 390);
    wall = 104.5;
    progress.Update(8.0, 480);
    progress.Finish();
    EXPECT_THAT(written, ElementsAre("\r6.0 of 30.0 s, 90 frames a second\x1b[K",
                                     "\r8.0 of 30.0 s, 107 frames a second\x1b[K", "\r\x1b[K"));
}

TEST(Progress, ClearsNothingWhenNothingWasShown) {
    std::vector<std::string> written;
    Progress progress(1.0, [&](std::string_view text) { written.emplace_back(text); }, [] { return 0.0; });
    progress.Update(1.0, 60);
    progress.Finish();
    EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace ruvo::app
