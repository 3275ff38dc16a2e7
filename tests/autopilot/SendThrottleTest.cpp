/*
 * Feeds a throttle with times written out by hand, in seconds, so nothing waits on a real clock. A
 * value goes when it differs from the last one sent and six frames have passed since then. A
 * refused value is not remembered as sent, so offering it again later still works. Open answers
 * for the timing alone, which lets a caller ask before it has a value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "autopilot/SendThrottle.h"

namespace ruvo {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(SendThrottle, SendsAChangeAtMostTenTimesASecond) {
    SendThrottle throttle;
    EXPECT_TRUE(throttle.Due("a", 0.0)) << "the first value goes at once";
    EXPECT_FALSE(throttle.Due("a", 5.0)) << "an unchanged value never goes again";
    EXPECT_TRUE(throttle.Due("b", 5.0));
    EXPECT_FALSE(throttle.Due("c", 5.0 + 5 * kFrame)) << "too soon after the last";
    // In doubles, 5.0 + 6 * kFrame less 5.0 falls a hair short of 0.1, so a bare comparison with
    // 0.1 would cost a seventh frame.
    EXPECT_TRUE(throttle.Due("c", 5.0 + 6 * kFrame)) << "a tenth of a second after, by the frames' clock";
    EXPECT_FALSE(throttle.Due("b", 5.0 + 7 * kFrame));
    EXPECT_FALSE(throttle.Due("d", std::nan(""))) << "no clock, no call";
    EXPECT_FALSE(throttle.Due("d", std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(throttle.Due("d", 5.0 + 12 * kFrame)) << "the value held back goes at the first chance";
}

TEST(SendThrottle, AnEventWithoutAValueAlwaysGoesAndLeavesTheStreamAlone) {
    SendThrottle throttle;
    EXPECT_TRUE(throttle.Due("a", 0.0));
    EXPECT_TRUE(throttle.Due("", kFrame));
    EXPECT_TRUE(throttle.Due("", 2 * kFrame)) << "each event is meant";
    EXPECT_FALSE(throttle.Due("a", 10.0)) << "the stream's last value is still \"a\"";
    EXPECT_FALSE(throttle.Due("", std::nan("")));
}

TEST(SendThrottle, IsOpenWhenAChangedValueWouldGo) {
    SendThrottle throttle;
    EXPECT_TRUE(throttle.Open(0.0)) << "nothing sent yet";
    ASSERT_TRUE(throttle.Due("a", 1.0));
    EXPECT_FALSE(throttle.Open(1.0 + 5 * kFrame));
    EXPECT_TRUE(throttle.Open(1.0 + 6 * kFrame));
    EXPECT_FALSE(throttle.Due("a", 1.0 + 6 * kFrame)) << "open, yet an unchanged value stays";
    EXPECT_TRUE(throttle.Open(1.0 + 7 * kFrame)) << "and it stays open";
    EXPECT_FALSE(throttle.Open(std::nan("")));
}

}  // namespace
}  // namespace ruvo
