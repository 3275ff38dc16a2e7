// The art kit: pictures drawn in world units land in their unit box, halos outline what they
// ink, the point rings stay within what a polygon may hold, whatever count is asked for, and
// the point helpers (stars, turns, ground under a line) put their corners where they say.
#include "presentation/look/ArtKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/render/DrawListBuilder.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::art_kit {
namespace {

constexpr Color kInk = Color::Hex(0x101010);
using ruvo::testing::kNaN;

TEST(ArtKit, InBoxMapsWorldUnitsIntoTheUnitBox) {
    // World units are divided by the box size axis by axis. For the 4 × 2 box the centre (1, 0.5)
    // becomes (1/4, 0.5/2) = (0.25, 0.25), and the diameter of 1 becomes 0.25 wide and 0.5 high.
    const Art art = InBox("box", {4.0f, 2.0f},
                          {art::Circle({1.0f, 0.5f}, 0.5f, kInk), art::RoundedRect({0.0f, 0.0f}, {2.0f, 1.0f}, 0.4f, kInk),
                           art::Polyline({{-2.0f, -1.0f}, {2.0f, 1.0f}}, 0.2f, kInk), art::Label("a", {0.0f, 0.0f}, 0.5f, kInk)});
    EXPECT_EQ(art.name, "box");
    ASSERT_EQ(art.shapes.size(), 4u);
    EXPECT_EQ(art.shapes[0].center, Vec2(0.25f, 0.25f));
    EXPECT_EQ(art.shapes[0].size, Vec2(0.25f, 0.5f));  // stretched back to 4 × 2, round again
    EXPECT_EQ(art.shapes[1].radius, 0.1f);              // along the longer side
    EXPECT_EQ(art.shapes[2].points, (std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, 0.5f}}));
    // A stroke has one width but the box two scales, so their geometric mean is used: sqrt(4 × 2)
    // is about 2.83, and 0.2 / 2.83 is about 0.071.
    EXPECT_FLOAT_EQ(art.shapes[2].width, 0.2f / std::sqrt(8.0f));
    // A label's height goes by the box height alone: 0.5 / 2 = 0.25.
    EXPECT_EQ(art.shapes[3].height, 0.25f);
}

TEST(ArtKit, InBoxOfASizeThatIsNoBoxHasNoShapes) {
    // A zero, a negative, a NaN and an infinite side are tried one at a time. Dividing by them
    // could not give a usable unit box, so the name stays and the shapes are dropped.
    for (const Vec2 size : {Vec2(0.0f, 1.0f), Vec2(1.0f, -1.0f), Vec2(kNaN, 1.0f), Vec2(1.0f, std::numeric_limits<float>::infinity())}) {
        const Art art = InBox("flat", size, {art::Circle({0.0f, 0.0f}, 0.5f, kInk)});
        EXPECT_EQ(art.name, "flat");
        EXPECT_TRUE(art.shapes.empty()) << size.x << " x " << size.y;
    }
}

TEST(ArtKit, HalosGrowEachKindOfShapeByTheirThickness) {
    // The thickness is added on both sides of each axis: 1 + 2 × 0.1 = 1.2 and 2 + 2 × 0.1 = 2.2.
    const Shape ellipse = Halo(art::Ellipse({0.0f, 0.0f}, {1.0f, 2.0f}, Color::White()), 0.1f, kInk);
    EXPECT_EQ(ellipse.color, kInk);
    EXPECT_FLOAT_EQ(ellipse.size.x, 1.2f);
    EXPECT_FLOAT_EQ(ellipse.size.y, 2.2f);

    const std::vector<Vec2> corners = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    const Shape polygon = Halo(art::Polygon(corners, Color::White()), 0.1f, kInk);
    // A polygon's corners are not pushed outwards. Its halo is a closed stroke along the same
    // corners, twice the thickness wide, so 0.1 shows outside the edge and the inner half is
    // covered once the polygon is drawn on top.
    EXPECT_EQ(polygon.kind, Shape::Kind::Polyline);
    EXPECT_TRUE(polygon.closed);
    EXPECT_EQ(polygon.points, corners);
    EXPECT_FLOAT_EQ(polygon.width, 0.2f);

    // An open stroke's halo reaches past both of its flat ends; a closed one has no ends.
    const Shape line = Halo(art::Polyline({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.0f}}, 0.1f, Color::White()), 0.05f, kInk);
    // The stroke's own 0.1 grows by 0.05 on both sides. Each end moves outwards along its own
    // segment: the first point goes left to x = -0.05, the last goes up to y = 2.05, and the
    // corner between them stays.
    EXPECT_FLOAT_EQ(line.width, 0.2f);
    EXPECT_EQ(line.points, (std::vector<Vec2>{{-0.05f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.05f}}));
    EXPECT_EQ(Halo(art::Loop(corners, 0.1f, Color::White()), 0.05f, kInk).points, corners);

    std::vector<Shape> shapes;
    // All halos go in before the parts. If each part followed its own halo, the second halo would
    // be drawn over the first part and leave an ink line where the two meet.
    AddInked(shapes, {art::Circle({0.0f, 0.0f}, 1.0f, Color::White()), art::Polygon(corners, Color::White())}, 0.1f, kInk);
    ASSERT_EQ(shapes.size(), 4u);  // both outlines behind both parts
    EXPECT_EQ(shapes[0].color, kInk);
    EXPECT_EQ(shapes[1].color, kInk);
    EXPECT_EQ(shapes[2].color, Color::White());
    EXPECT_EQ(shapes[3].kind, Shape::Kind::Polygon);
}

// Every field of a shape, to compare two whole shapes.
auto Fields(const Shape& s) {
    // The tuple holds references, so both shapes must outlive the comparison. A field added to
    // Shape has to be added here as well, or shapes that differ in it alone would pass as the
    // same.
    return std::tie(s.kind, s.color, s.center, s.size, s.radius, s.degrees, s.points, s.width, s.closed, s.text, s.height,
                    s.align, s.bold);
}

void ExpectSameShapes(const std::vector<Shape>& a, const std::vector<Shape>& b) {
    // This stops the loop from reading past the end of a shorter b. A failed ASSERT leaves this
    // helper only; the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(Fields(a[i]) == Fields(b[i])) << "shape " << i;
}

TEST(ArtKit, PartsInkedFromAVectorComeOutAsFromAListAfterWhatIsThere) {
    const std::vector<Shape> parts = {art::Circle({0.0f, 0.0f}, 1.0f, Color::White()),
                                      art::Polyline({{0.0f, 0.0f}, {1.0f, 0.0f}}, 0.1f, Color::White())};
    const Shape before = art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kInk);
    std::vector<Shape> fromVector = {before};
    AddInked(fromVector, parts, 0.05f, kInk);
    std::vector<Shape> fromList = {before};
    AddInked(fromList, {parts[0], parts[1]}, 0.05f, kInk);
    // What was in the vector stays in front, then come the halos in the order of the parts, then
    // the parts: 1 + 2 + 2 = 5 shapes.
    ExpectSameShapes(fromVector, {before, Halo(parts[0], 0.05f, kInk), Halo(parts[1], 0.05f, kInk), parts[0], parts[1]});
    ExpectSameShapes(fromList, fromVector);

    // The type is spelled out so that the vector overload is called. No parts add nothing, and the
    // count stays at 5.
    AddInked(fromVector, std::vector<Shape>{}, 0.05f, kInk);
    EXPECT_EQ(fromVector.size(), 5u);
}

TEST(ArtKit, ColoursMoveTowardsTheirTargetByTheAmountKeepingTheirAlpha) {
    const Color base{0.2f, 0.4f, 0.8f, 0.5f};
    struct Case {
        Color mixed, expected;
    };
    // A channel moves by amount × (target - start): red halfway from 0.2 to 1 is 0.6. Lighter aims
    // at white, so blue goes from 0.8 to 0.9, and Darker at black, so it goes to 0.4. The targets
    // of Mix have alpha 1 to show that it is not taken over.
    const Case cases[] = {
        {Mix(base, Color{1.0f, 0.0f, 0.4f, 1.0f}, 0.0f), base},
        {Mix(base, Color{1.0f, 0.0f, 0.4f, 1.0f}, 0.5f), {0.6f, 0.2f, 0.6f, 0.5f}},
        {Mix(base, Color{1.0f, 0.0f, 0.4f, 1.0f}, 1.0f), {1.0f, 0.0f, 0.4f, 0.5f}},
        {Lighter(base, 0.5f), {0.6f, 0.7f, 0.9f, 0.5f}},
        {Lighter(base, 1.0f), {1.0f, 1.0f, 1.0f, 0.5f}},
        {Darker(base, 0.5f), {0.1f, 0.2f, 0.4f, 0.5f}},
        {Darker(base, 1.0f), {0.0f, 0.0f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.mixed.r, c.expected.r);
        EXPECT_FLOAT_EQ(c.mixed.g, c.expected.g);
        EXPECT_FLOAT_EQ(c.mixed.b, c.expected.b);
        // Alpha is compared exactly because it must come through untouched, while the mixed
        // channels may differ by rounding.
        EXPECT_EQ(c.mixed.a, c.expected.a);
    }
}

TEST(ArtKit, AQuadIsAPolygonOfItsFourCornersInTheirOrder) {
    const Shape quad = Quad({0.0f, 0.0f}, {2.0f, 0.0f}, {1.5f, 1.0f}, {0.5f, 1.0f}, kInk);
    EXPECT_EQ(quad.kind, Shape::Kind::Polygon);
    EXPECT_EQ(quad.color, kInk);
    EXPECT_EQ(quad.points, (std::vector<Vec2>{{0.0f, 0.0f}, {2.0f, 0.0f}, {1.5f, 1.0f}, {0.5f, 1.0f}}));
}

TEST(ArtKit, RingsLieOnTheirEllipseAndHoldNoMoreCornersThanAPolygonMay) {
    // The size gives full widths, so the half axes are 2 and 1. The first corner would be (3, 1)
    // without the turn; 90° about the centre (1, 1) takes it to (1, 3).
    const std::vector<Vec2> ring = EllipseRing({1.0f, 1.0f}, {4.0f, 2.0f}, 90.0f, 12);
    ASSERT_EQ(ring.size(), 12u);
    EXPECT_NEAR(ring[0].x, 1.0f, 1e-5f);  // the +x end, turned up
    EXPECT_NEAR(ring[0].y, 3.0f, 1e-5f);
    for (const Vec2 p : ring) {
        const Vec2 local = p - Vec2(1.0f, 1.0f);  // turned back: x' = y, y' = -x
        // On the ellipse (x'/2)² + (y'/1)² is 1. With the turn undone that is local.y² / 4 +
        // local.x².
        EXPECT_NEAR(local.y * local.y / 4.0f + local.x * local.x, 1.0f, 1e-4f);
    }
    EXPECT_EQ(Oval({0.0f, 0.0f}, {1.0f, 1.0f}, 30.0f, kInk).points.size(), 32u);
    EXPECT_EQ(Mirrored({{1.0f, 2.0f}, {-3.0f, 4.0f}}), (std::vector<Vec2>{{-1.0f, 2.0f}, {3.0f, 4.0f}}));
    // A spike takes two corners, one out and one in, so 18 spikes give 36.
    EXPECT_EQ(SpikeRing({0.0f, 0.0f}, 1.0f, 0.5f, 18).size(), 36u);

    constexpr auto kMax = static_cast<std::size_t>(DrawListBuilder::kMaxPolygonCorners);
    // INT_MIN is here because doubling it overflows an int: a count has to be refused before any
    // corners are worked out from it.
    for (const int count : {0, -7, INT_MIN}) {
        EXPECT_TRUE(EllipseRing({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, count).empty()) << count;
        EXPECT_TRUE(SpikeRing({0.0f, 0.0f}, 1.0f, 0.5f, count).empty()) << count;
        EXPECT_TRUE(StarRing({0.0f, 0.0f}, 1.0f, 0.5f, count).empty()) << count;
    }
    // The largest count must be cut down to the limit before it is doubled for spikes and stars,
    // or the doubling would overflow.
    EXPECT_EQ(EllipseRing({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, INT_MAX).size(), kMax);
    EXPECT_EQ(SpikeRing({0.0f, 0.0f}, 1.0f, 0.5f, INT_MAX).size(), kMax);
    EXPECT_EQ(StarRing({0.0f, 0.0f}, 1.0f, 0.5f, INT_MAX).size(), kMax);
}

TEST(ArtKit, StarsAlternateTipAndNotchFromOneTipStraightUp) {
    const Vec2 middle{2.0f, -1.0f};
    // The tip straight above the middle lies one outer radius up: (2, -1 + 1) = (2, 0). Five tips
    // and five notches make ten corners.
    const std::vector<Vec2> star = StarRing(middle, 1.0f, 0.4f, 5);
    ASSERT_EQ(star.size(), 10u);
    EXPECT_NEAR(star[0].x, 2.0f, 1e-5f);
    EXPECT_NEAR(star[0].y, 0.0f, 1e-5f);
    for (std::size_t i = 0; i < star.size(); ++i) EXPECT_NEAR(glm::length(star[i] - middle), i % 2 == 0 ? 1.0f : 0.4f, 1e-5f) << i;
}

TEST(ArtKit, TurnedPointsKeepTheirDistanceFromThePivot) {
    // The first point is 2 to the right of the pivot (1, 1) and ends 2 above it, at (1, 3). The
    // second is the pivot itself, which no turn may move.
    const std::vector<Vec2> turned = Turned({{3.0f, 1.0f}, {1.0f, 1.0f}}, {1.0f, 1.0f}, 90.0f);
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_NEAR(turned[0].x, 1.0f, 1e-5f);  // a quarter turn counter-clockwise: +x goes to +y
    EXPECT_NEAR(turned[0].y, 3.0f, 1e-5f);
    EXPECT_EQ(turned[1], Vec2(1.0f, 1.0f));
}

TEST(ArtKit, GroundUnderALineReachesThePicturesBottomCorners) {
    // The picture is centred on the origin, so a height of 3 puts its bottom at -1.5. The line
    // runs left to right, so the bottom right corner comes first and the bottom left second; the
    // other way round the outline would cross itself.
    const Shape ground = FilledToBottom({{-2.0f, 0.5f}, {0.0f, 0.8f}, {2.0f, 0.5f}}, {4.0f, 3.0f}, kInk);
    EXPECT_EQ(ground.kind, Shape::Kind::Polygon);
    EXPECT_EQ(ground.color, kInk);
    EXPECT_EQ(ground.points, (std::vector<Vec2>{{-2.0f, 0.5f}, {0.0f, 0.8f}, {2.0f, 0.5f}, {2.0f, -1.5f}, {-2.0f, -1.5f}}));
}

}  // namespace
}  // namespace ruvo::art_kit
