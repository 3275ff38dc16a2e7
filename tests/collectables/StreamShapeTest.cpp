// The shape of a stream: where its items pass the collection line and when the next one is due.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "collectables/CollectionLine.h"
#include "collectables/StreamSpacing.h"

namespace ruvo {
namespace {

TEST(CollectionLine, ADownwardLineCountsOnlyBelowItAndASidewaysOneFromItOn) {
    struct Case {
        CollectionLine line;
        Vec3 at;
        bool passed;
    };
    const std::vector<Case> cases = {
        {CollectionLine::Below(-2.0f), {5.0f, -2.0f, 0.0f}, false},  // on the line is not below it
        {CollectionLine::Below(-2.0f), {5.0f, -2.001f, 0.0f}, true},
        {CollectionLine::Below(-2.0f), {-9.0f, 3.0f, 0.0f}, false},  // x plays no part
        {CollectionLine::AtOrLeftOf(-6.0f), {-6.0f, 9.0f, 0.0f}, true},
        {CollectionLine::AtOrLeftOf(-6.0f), {-5.999f, -9.0f, 0.0f}, false},
        {CollectionLine::AtOrLeftOf(-6.0f), {-30.0f, 0.0f, 0.0f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line.PassedBy(c.at), c.passed) << "line at " << c.line.at() << ", item at " << c.at.x << ", " << c.at.y;
}

TEST(StreamSpacing, TheNextItemIsDueOnceTheLastIsMoreThanTheGapAwayOnTheAxesMeasured) {
    const StreamSpacing downAndAcross{0.9f, true, true};
    const StreamSpacing across{1.25f};
    struct Case {
        StreamSpacing spacing;
        std::optional<Vec2> last;
        bool due;
    };
    const Vec2 spawn{4.0f, 7.5f};
    const std::vector<Case> cases = {
        {across, std::nullopt, true},  // none yet, or gone
        {across, Vec2{2.75f, 7.5f}, false},  // the gap away: not more than it
        {across, Vec2{2.5f, 7.5f}, true},
        {across, Vec2{4.0f, -3.0f}, false},  // far off in y, which this stream does not measure
        {downAndAcross, Vec2{4.0f, 6.5f}, true},  // fallen 1 from the spawn line
        {downAndAcross, Vec2{3.0f, 7.5f}, true},  // the path swung 1 away
        {downAndAcross, Vec2{3.2f, 6.7f}, false},
    };
    for (const Case& c : cases) {
        const Vec2 last = c.last.value_or(Vec2{NAN, NAN});
        EXPECT_EQ(c.spacing.Due(c.last, spawn), c.due) << "last at " << last.x << ", " << last.y;
    }
}

}  // namespace
}  // namespace ruvo
