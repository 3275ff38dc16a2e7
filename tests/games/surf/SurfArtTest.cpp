// The Surf pictures as data: each one draws whole as written, fills the box its world size is
// given for, and has a name of its own; the sea tiles can follow each other without a seam.
#include "games/surf/SurfArt.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/presentation/look/ArtChecks.h"

namespace ruvo::surf_art {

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

class EverySurfArt : public ::testing::TestWithParam<SizedArt> {};

INSTANTIATE_TEST_SUITE_P(Surf, EverySurfArt, ::testing::ValuesIn(EveryArt()), testing::ArtCaseName);

TEST_P(EverySurfArt, HasOnlyFiniteShapesTheBuilderTakes) {
    const auto [art, size] = GetParam();
    ASSERT_NE(art, nullptr);
    testing::ExpectShapesTheBuilderTakes(*art, size);
}

TEST_P(EverySurfArt, FillsItsUnitBoxSoItsWorldSizeIsWhatIsSeen) { testing::ExpectFillsItsUnitBox(*GetParam().art); }

TEST_P(EverySurfArt, EveryPolygonIsCutIntoTrianglesWhole) { testing::ExpectPolygonsCutWhole(*GetParam().art, GetParam().size); }

TEST(SurfArt, EveryPictureHasANameOfItsOwn) { testing::ExpectNamesOfTheirOwn(EveryArt()); }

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
