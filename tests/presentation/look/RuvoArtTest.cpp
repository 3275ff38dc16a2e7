// Ruvo's poses as data: each draws whole, fills the box they share and stands on its bottom
// edge, so a scene swaps one for another without Ruvo moving or changing size.
#include "presentation/look/RuvoArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "tests/presentation/look/ArtChecks.h"

namespace ruvo::ruvo_art {
namespace {

const Art* const kPoses[] = {&kRuvoBody, &kRuvoCheer, &kRuvoSad};

class EveryRuvoPose : public ::testing::TestWithParam<const Art*> {};

INSTANTIATE_TEST_SUITE_P(Ruvo, EveryRuvoPose, ::testing::ValuesIn(kPoses),
                         [](const ::testing::TestParamInfo<const Art*>& each) { return each.param->name; });

TEST_P(EveryRuvoPose, DrawsWholeInItsBox) {
    const Art& pose = *GetParam();
    testing::ExpectShapesTheBuilderTakes(pose, kRuvoBodySize);
    testing::ExpectFillsItsUnitBox(pose);
    testing::ExpectPolygonsCutWhole(pose, kRuvoBodySize);
}

TEST_P(EveryRuvoPose, StandsOnTheBottomEdgeOfTheBox) {
    // Scenes put the body half its height above what it stands on: the feet must reach the
    // edge in every pose, or swapping poses would make Ruvo hop.
    EXPECT_NEAR(ShapeBoundsOf(*GetParam()).min.y, -0.5f, 0.05f);
}

TEST(RuvoArt, EveryPoseHasANameOfItsOwn) {
    std::set<std::string> names;
    for (const Art* pose : kPoses) EXPECT_TRUE(names.insert(pose->name).second) << pose->name;
}

TEST(RuvoArt, CheerRaisesThePawsAboveTheHeadAndSadLowersThemBesideTheBody) {
    // The paws are the only circles of their size; their height tells the poses apart at a glance.
    const auto pawHeight = [](const Art& pose) {
        float lowest = 1.0f, highest = -1.0f;
        for (const Shape& s : pose.shapes)
            if (s.kind == Shape::Kind::Ellipse && s.color == Color::Hex(0xD9823B) && s.size.x * kRuvoBodySize.x < 0.18f &&
                s.size.x * kRuvoBodySize.x > 0.16f) {
                lowest = std::min(lowest, s.center.y);
                highest = std::max(highest, s.center.y);
            }
        return std::pair{lowest, highest};
    };
    const auto [standLow, standHigh] = pawHeight(kRuvoBody);
    const auto [cheerLow, cheerHigh] = pawHeight(kRuvoCheer);
    const auto [sadLow, sadHigh] = pawHeight(kRuvoSad);
    EXPECT_GT(cheerLow, standHigh + 0.1f);
    EXPECT_LT(sadHigh, standLow - 0.1f);
}

}  // namespace
}  // namespace ruvo::ruvo_art
