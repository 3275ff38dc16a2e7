// The Breakout pictures as data: each one draws whole and fills the box its world size is given
// for; the bricks line up in a wall, each told apart by its colour and its chips; particles take
// their tint; the water repeats sideways without a seam.
#include "games/breakout/BreakoutArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tests/presentation/look/ArtChecks.h"

namespace ruvo::breakout_art {

namespace {

std::vector<SizedArt> EveryArt() {
    std::vector<SizedArt> all = {{&kBall, kBallSize},           kRuvo,
                                 kRuvoCheer,                    kRuvoSad,
                                 {&kSideWall, kSideWallSize},   {&kTopWall, kTopWallSize},
                                 {&kBackground, kBackgroundSize}, {&kWaterBand, kWaterBandSize},
                                 {&kCheerBubble, kBubbleSize},  {&kFailBubble, kBubbleSize},
                                 {&kChip, kChipSize},           {&kSparkle, kSparkleSize},
                                 {&kShockWaveRing, kShockWaveSize}};
    for (const BrickArt& brick : kBricks) all.push_back(brick.picture);
    all.insert(all.end(), kBoards.begin(), kBoards.end());
    return all;
}

class EveryBreakoutArt : public ::testing::TestWithParam<SizedArt> {};

INSTANTIATE_TEST_SUITE_P(Breakout, EveryBreakoutArt, ::testing::ValuesIn(EveryArt()), testing::ArtCaseName);

TEST_P(EveryBreakoutArt, DrawsWholeInItsBox) {
    const auto [art, size] = GetParam();
    ASSERT_NE(art, nullptr);
    testing::ExpectShapesTheBuilderTakes(*art, size);
    testing::ExpectFillsItsUnitBox(*art);
    testing::ExpectPolygonsCutWhole(*art, size);
}

TEST(BreakoutArt, EveryPictureHasANameOfItsOwn) { testing::ExpectNamesOfTheirOwn(EveryArt()); }

float Distance(Color a, Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// The flat middle of a brick: the largest rectangle after the seam that covers the whole box.
Color FaceColor(const Art& brick) {
    const Shape* face = nullptr;
    for (std::size_t i = 1; i < brick.shapes.size(); ++i) {
        const Shape& s = brick.shapes[i];
        if (s.kind == Shape::Kind::Rect && (!face || s.size.x * s.size.y > face->size.x * face->size.y)) face = &s;
    }
    return face ? face->color : Color{};
}

TEST(BreakoutBricks, AllShareOneSizeAndTheWidestWallFitsBetweenTheSideWalls) {
    // The handler measures the first template and lays every row at that pitch; the largest
    // layout is 10 columns, which must fit inside the frame.
    for (const BrickArt& brick : kBricks) {
        SCOPED_TRACE(brick.picture.art->name);
        EXPECT_EQ(brick.picture.size, kBrickSize);
    }
    EXPECT_LT(10.0f * kBrickSize.x, kTopWallSize.x - 2.0f * kSideWallSize.x);
    EXPECT_GE(kBricks.size(), 5u);
}

TEST(BreakoutBricks, EachHasAColourOfItsOwnAndChipsNearestToIt) {
    for (std::size_t i = 0; i < kBricks.size(); ++i) {
        const Color face = FaceColor(*kBricks[i].picture.art);
        SCOPED_TRACE(kBricks[i].picture.art->name);
        EXPECT_EQ(face.a, 1.0f);
        for (std::size_t j = 0; j < kBricks.size(); ++j) {
            if (j == i) continue;
            const Color other = FaceColor(*kBricks[j].picture.art);
            EXPECT_GT(Distance(face, other), 0.25f) << "too like " << kBricks[j].picture.art->name;
            EXPECT_LT(Distance(kBricks[i].breakColor, face), Distance(kBricks[i].breakColor, other))
                << "its chips look like " << kBricks[j].picture.art->name;
        }
    }
}

TEST(BreakoutBricks, ASeamRunsRoundEachSoBricksSideBySideStayApart) {
    // The first shape is a dark, opaque seam over the whole box; everything else stays inside
    // it by a visible margin (in world units).
    for (const BrickArt& brick : kBricks) {
        const Art& art = *brick.picture.art;
        SCOPED_TRACE(art.name);
        ASSERT_GE(art.shapes.size(), 2u);
        const Shape& seam = art.shapes.front();
        EXPECT_EQ(seam.kind, Shape::Kind::Rect);
        EXPECT_EQ(seam.center, Vec2(0.0f));
        EXPECT_EQ(seam.size, Vec2(1.0f));
        EXPECT_EQ(seam.color.a, 1.0f);
        EXPECT_LT(seam.color.r + seam.color.g + seam.color.b, 0.6f);
        const ArtBounds rest = ShapeBoundsOf(Art{"rest", {art.shapes.begin() + 1, art.shapes.end()}});
        const Vec2 margin = (Vec2(0.5f) - glm::max(-rest.min, rest.max)) * kBrickSize;
        EXPECT_GE(margin.x, 0.025f);
        EXPECT_GE(margin.y, 0.025f);
    }
}

TEST(BreakoutArt, TintedPicturesAreSquareAndNearlyWhite) {
    // Particles are drawn square and the shock wave scales evenly; a coloured shape would not
    // take the brick's colour.
    for (const SizedArt& each : {SizedArt{&kChip, kChipSize}, SizedArt{&kSparkle, kSparkleSize}, SizedArt{&kShockWaveRing, kShockWaveSize}}) {
        SCOPED_TRACE(each.art->name);
        EXPECT_EQ(each.size.x, each.size.y);
        for (const Shape& s : each.art->shapes) EXPECT_GE(std::min({s.color.r, s.color.g, s.color.b}), 0.7f);
    }
}

TEST(BreakoutArt, TheBallIsRound) {
    EXPECT_EQ(kBallSize.x, kBallSize.y);
    const ArtBounds box = ShapeBoundsOf(kBall);
    EXPECT_NEAR(box.max.x - box.min.x, 1.0f, 0.01f);
    EXPECT_NEAR(box.max.y - box.min.y, 1.0f, 0.01f);
}

TEST(BreakoutArt, BoardsShareOneSizeAndMirrorOntoThemselves) {
    // The ball rests on the board's middle and the kangaroo stands over it; a flipped board
    // must not shift either.
    for (const SizedArt& board : kBoards) {
        SCOPED_TRACE(board.art->name);
        EXPECT_EQ(board.size, kBoardSize);
        const ArtBounds box = ShapeBoundsOf(*board.art);
        EXPECT_NEAR(box.min.x, -box.max.x, 1e-4f);
    }
}

TEST(BreakoutArt, WaterIsTranslucentAndItsEndsMatch) {
    // Every shape reaching one end reaches the other at the same heights, so bands laid side
    // by side join without a step.
    for (const Shape& s : kWaterBand.shapes) {
        EXPECT_LT(s.color.a, 1.0f);
        std::vector<float> left, right;
        for (const Vec2 p : s.points) {
            if (std::fabs(p.x + 0.5f) < 1e-5f) left.push_back(p.y);
            if (std::fabs(p.x - 0.5f) < 1e-5f) right.push_back(p.y);
        }
        std::sort(left.begin(), left.end());
        std::sort(right.begin(), right.end());
        ASSERT_EQ(left.size(), right.size());
        for (std::size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], right[i], 1e-4f);
    }
}

TEST(BreakoutArt, TheSkyCoversItsWholeBox) {
    // Nothing of the clear colour shows through the background, whatever lies over it.
    const Shape& ground = kBackground.shapes.front();
    EXPECT_EQ(ground.kind, Shape::Kind::Rect);
    EXPECT_EQ(ground.center, Vec2(0.0f));
    EXPECT_EQ(ground.size, Vec2(1.0f));
    EXPECT_EQ(ground.color.a, 1.0f);
}

TEST(BreakoutArt, BubbleTailsPointDownToTheLeft) {
    // The scene puts a bubble up and to the right of Ruvo's head: the tail must point at him.
    for (const Art* bubble : {&kCheerBubble, &kFailBubble}) {
        SCOPED_TRACE(bubble->name);
        Vec2 lowest{0.0f, 1.0f};
        for (const Shape& s : bubble->shapes)
            for (const Vec2 p : s.points)
                if (p.y < lowest.y) lowest = p;
        EXPECT_LT(lowest.x, -0.25f);
        EXPECT_LT(lowest.y, -0.4f);
    }
}

}  // namespace
}  // namespace ruvo::breakout_art
