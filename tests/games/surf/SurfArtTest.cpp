// The Surf pictures as data: each one draws whole as written, fills the box its world size is
// given for, and has a name of its own; the sea tiles can follow each other without a seam.
#include "games/surf/SurfArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/render/DrawListBuilder.h"
#include "tests/platform/render/DrawListChecks.h"

namespace ruvo::surf_art {

// Failures name the picture rather than dump its bytes.
void PrintTo(const SizedArt& each, std::ostream* out) { *out << (each.art ? each.art->name : "no art"); }

namespace {

std::vector<SizedArt> EveryArt() {
    std::vector<SizedArt> all = {{&kRuvoBody, kRuvoBodySize}, {&kWaterBand, kWaterBandSize}, {&kSparkle, kSparkleSize},
                                 {&kSplash, kSplashSize}};
    for (const auto& list : {std::vector<SizedArt>(kBoards.begin(), kBoards.end()), std::vector<SizedArt>(kItems.begin(), kItems.end()),
                             std::vector<SizedArt>(kEnemies.begin(), kEnemies.end()),
                             std::vector<SizedArt>(kSeaTiles.begin(), kSeaTiles.end())})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

bool InUnitRange(float channel) { return channel >= 0.0f && channel <= 1.0f; }

class EverySurfArt : public ::testing::TestWithParam<SizedArt> {};

INSTANTIATE_TEST_SUITE_P(Surf, EverySurfArt, ::testing::ValuesIn(EveryArt()),
                         [](const ::testing::TestParamInfo<SizedArt>& each) { return each.param.art->name; });

TEST_P(EverySurfArt, HasOnlyFiniteShapesTheBuilderTakes) {
    const auto [art, size] = GetParam();
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(size.x > 0.0f && size.y > 0.0f && math::IsFinite(size));
    ASSERT_FALSE(art->shapes.empty());
    for (std::size_t i = 0; i < art->shapes.size(); ++i) {
        const Shape& s = art->shapes[i];
        SCOPED_TRACE(::testing::Message() << "shape " << i);
        EXPECT_TRUE(math::IsFinite(s.center) && math::IsFinite(s.size) && math::IsFinite(s.degrees) &&
                    math::IsFinite(s.radius) && math::IsFinite(s.width));
        EXPECT_TRUE(std::all_of(s.points.begin(), s.points.end(), [](Vec2 p) { return math::IsFinite(p); }));
        EXPECT_TRUE(InUnitRange(s.color.r) && InUnitRange(s.color.g) && InUnitRange(s.color.b) && InUnitRange(s.color.a));
        EXPECT_GT(s.color.a, 0.0f);
        switch (s.kind) {
            case Shape::Kind::Polygon:
                EXPECT_GE(s.points.size(), 3u);
                EXPECT_LE(s.points.size(), static_cast<std::size_t>(DrawListBuilder::kMaxPolygonCorners));
                break;
            case Shape::Kind::Polyline:
                EXPECT_GE(s.points.size(), 2u);
                EXPECT_GT(s.width, 0.0f);
                break;
            case Shape::Kind::Label:
                ADD_FAILURE() << "a picture carries no text";
                break;
            default:
                EXPECT_GT(s.size.x, 0.0f);
                EXPECT_GT(s.size.y, 0.0f);
                break;
        }
    }
}

TEST_P(EverySurfArt, FillsItsUnitBoxSoItsWorldSizeIsWhatIsSeen) {
    // Strokes count with their full width on every side, so the box may look a little larger
    // than what is painted.
    const ArtBounds box = ShapeBoundsOf(*GetParam().art);
    for (const int axis : {0, 1}) {
        SCOPED_TRACE(axis == 0 ? "x" : "y");
        EXPECT_GE(box.min[axis], -0.6f);
        EXPECT_LE(box.max[axis], 0.6f);
        EXPECT_GE(box.max[axis] - box.min[axis], 0.8f);
        EXPECT_LE(std::fabs(box.max[axis] + box.min[axis]), 0.2f) << "off centre";
    }
}

TEST_P(EverySurfArt, EveryPolygonIsCutIntoTrianglesWhole) {
    // A self-crossing or folded polygon loses the parts ear clipping cannot cut: its triangles
    // then cover less than its area. Each is drawn alone, the art's longer side 1000 pixels.
    const auto [art, size] = GetParam();
    const Vec2 pixels = size * (1000.0f / std::max(size.x, size.y));
    DrawList list;
    DrawListBuilder builder(list);
    for (std::size_t i = 0; i < art->shapes.size(); ++i) {
        const Shape& s = art->shapes[i];
        if (s.kind != Shape::Kind::Polygon) continue;
        builder.Begin(1400, 1400, Color::Hex(0x000000));
        builder.AddScreenArt(Art{"one", {s}}, {{700.0f, 700.0f}, 0.0f, pixels});
        std::vector<Vec2> ring;
        for (const Vec2 p : s.points) ring.push_back(p * pixels);
        const double area = testing::PolygonArea(ring);
        EXPECT_NEAR(testing::TotalArea(list), area, 0.002 * area + 1.0) << "shape " << i;
    }
}

TEST(SurfArt, EveryPictureHasANameOfItsOwn) {
    std::set<std::string> names;
    for (const SizedArt& each : EveryArt()) {
        EXPECT_FALSE(each.art->name.empty());
        EXPECT_TRUE(names.insert(each.art->name).second) << each.art->name;
    }
}

TEST(SurfArt, RuvoStandsOnTheBottomEdgeOfItsBox) {
    // The scene puts the body half its height above the board: the feet must reach the edge.
    EXPECT_NEAR(ShapeBoundsOf(kRuvoBody).min.y, -0.5f, 0.05f);
}

TEST(SurfArt, SeaTilesMeetOnlyInTheirCommonGround) {
    // Tiles follow each other in any order: at their top and bottom edges each shows just the
    // ground colour all of them share, laid over the whole box.
    const Shape& ground = kSeaTileA.shapes.front();
    for (const SizedArt& tile : kSeaTiles) {
        SCOPED_TRACE(tile.art->name);
        ASSERT_GE(tile.art->shapes.size(), 2u);
        const Shape& first = tile.art->shapes.front();
        EXPECT_EQ(first.kind, Shape::Kind::Rect);
        EXPECT_EQ(first.center, Vec2(0.0f));
        EXPECT_EQ(first.size, Vec2(1.0f));
        EXPECT_EQ(first.degrees, 0.0f);
        EXPECT_EQ(first.color, ground.color);
        EXPECT_EQ(first.color.a, 1.0f);
        const Art rest{"rest", {tile.art->shapes.begin() + 1, tile.art->shapes.end()}};
        const ArtBounds box = ShapeBoundsOf(rest);
        EXPECT_GT(box.min.y, -0.5f);
        EXPECT_LT(box.max.y, 0.5f);
    }
}

}  // namespace
}  // namespace ruvo::surf_art
