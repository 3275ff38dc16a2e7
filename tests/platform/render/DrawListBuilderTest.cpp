// The draw-list builder: tessellated areas against exact ones, the camera's mapping, tints,
// order, clipping and culling, and bad input that must draw nothing instead of garbage.
#include "platform/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/render/DrawListChecks.h"
#include "tests/platform/render/SampleArt.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Drives a DrawListBuilder with Begin, SetCamera and Add calls, then measures the triangles, texts
// and items it left in the DrawList. The fixture gives each of its tests a fresh list and builder
// on a small screen, and a table test calls Begin again per case so that results do not add up.
// Expected values are worked out by hand or with the helpers of DrawListChecks.h, in pixels with y
// running down, while art and world coordinates have y running up. The remaining tests check
// colour conversion and art bounds directly, without a builder.
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Wraps one shape in an art, so that whatever ends up in the list comes from that shape alone.
Art Single(Shape shape) { return {"single", {std::move(shape)}}; }

// A 200 × 100 screen whose camera shows one world unit per pixel, the world origin at (100, 50).
class DrawListBuilderTest : public ::testing::Test {
protected:
    // Declared before the builder because members are initialised in declaration order and the
    // builder is given this list to write into. Tests read results straight from here after the
    // Add calls.
    DrawList list;
    DrawListBuilder builder{list};

    void SetUp() override {
        builder.Begin(200, 100, Color::Hex(0x000000));
        // 100 world units over 100 pixels of height gives a scale of 1, which is why the tests can
        // use world sizes as pixel sizes. The empty last field leaves the viewport at its default,
        // the whole screen.
        builder.SetCamera({{0.0f, 0.0f}, 100.0f, {}});
    }
    // Draws `art` alone at the world origin, its unit box stretched to `size` pixels.
    void DrawAlone(const Art& art, Vec2 size, float degrees = 0.0f) {
        // Begin empties the list but keeps the camera, so the scale from SetUp, or from a later
        // SetCamera, still applies here. Without this call the triangles of the previous case
        // would be counted again.
        builder.Begin(200, 100, Color::Hex(0x000000));
        builder.AddArt(art, {{0.0f, 0.0f}, degrees, size});
    }
};

TEST_F(DrawListBuilderTest, FilledShapesCoverTheirExactAreaWithoutOverlap) {
    const double pi = static_cast<double>(math::kPi);
    // An L with arms 0.3 thick, listed counter-clockwise: 1.0 × 0.3 for the foot plus 0.3 × 0.7
    // for the upright is an area of 0.51, so 1275 pixels² at 50 × 50.
    const std::vector<Vec2> ell = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.2f}, {-0.2f, -0.2f}, {-0.2f, 0.5f}, {-0.5f, 0.5f}};
    // The shaft covers 0.6 × 0.2 = 0.12 and the head half of 0.8 × 0.4 = 0.16, together 0.28, or
    // 1008 pixels² at 60 × 60.
    const std::vector<Vec2> arrow = {{-0.5f, -0.1f}, {0.1f, -0.1f}, {0.1f, -0.4f}, {0.5f, 0.0f}, {0.1f, 0.4f}, {0.1f, 0.1f}, {-0.5f, 0.1f}};
    // The same corners walked backwards, since the cut must not depend on the winding of the ring.
    std::vector<Vec2> clockwise(ell.rbegin(), ell.rend());
    // Curves become polygons inside them whose sides stray at most half a pixel from the
    // curve: they fall short of the exact area by less than half a pixel times the curve's length.
    constexpr double kStray = 0.5;
    // Ramanujan's approximation for the perimeter of an ellipse with half-axes of 30 and 15
    // pixels, about 145.3. Times kStray this allows the ellipse to fall short by roughly 72.7
    // pixels².
    const double ellipsePerimeter = pi * (3.0 * (30.0 + 15.0) - std::sqrt((3.0 * 30.0 + 15.0) * (30.0 + 3.0 * 15.0)));
    struct Case {
        const char* what;
        Shape shape;
        Vec2 size;  // pixels
        float degrees;
        double area;       // pixels²
        double shortfall;  // pixels² the cut may miss, at most
    };
    // Every shape has to fit into the 200 × 100 screen, because clipping would take away area; the
    // largest is 90 pixels tall. Turning and mirroring leave the area as it is: the turned
    // rectangle is 0.5 · 40 by 1.0 · 40 = 800. The rounded corners of 5 pixels together make one
    // full circle, so they remove (4 − π) · 25, about 21.5, and may stray along 2π · 5 of arc.
    const std::vector<Case> cases = {
        {"rectangle", art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed), {40.0f, 20.0f}, 0.0f, 800.0, 0.0},
        {"turned rectangle", art::Rect({0.1f, 0.0f}, {0.5f, 1.0f}, kRed).Rotated(30.0f), {40.0f, 40.0f}, 45.0f, 800.0, 0.0},
        // 40 × 20 pixels with corners of 5 pixels.
        {"rounded rectangle", art::RoundedRect({0.0f, 0.0f}, {1.0f, 0.5f}, 0.125f, kRed), {40.0f, 40.0f}, 0.0f,
         800.0 - (4.0 - pi) * 25.0, 2.0 * pi * 5.0 * kStray},
        {"ellipse", art::Ellipse({0.0f, 0.0f}, {1.0f, 1.0f}, kRed), {60.0f, 30.0f}, 0.0f, pi * 30.0 * 15.0,
         ellipsePerimeter * kStray},
        {"large circle", art::Circle({0.0f, 0.0f}, 0.5f, kRed), {90.0f, 90.0f}, 0.0f, pi * 45.0 * 45.0,
         pi * 90.0 * kStray},
        {"concave L", art::Polygon(ell, kRed), {50.0f, 50.0f}, 0.0f, PolygonArea(ell) * 2500.0, 0.0},
        {"concave L, clockwise", art::Polygon(clockwise, kRed), {50.0f, 50.0f}, 0.0f, PolygonArea(ell) * 2500.0, 0.0},
        {"concave arrow, mirrored", art::Polygon(arrow, kRed), {-60.0f, 60.0f}, 10.0f, PolygonArea(arrow) * 3600.0, 0.0},
    };
    for (const Case& c : cases) {
        DrawAlone(Single(c.shape), c.size, c.degrees);
        // TotalArea adds triangles without a sign, so overlapping or misplaced triangles raise the
        // sum instead of cancelling out.
        const double covered = TotalArea(list);
        EXPECT_LE(covered, c.area * (1.0 + 1e-5)) << c.what << ": no triangle overlaps another or lies outside";
        // The lower bound catches gaps. Shapes with straight edges have a shortfall of 0, which
        // leaves them nothing but the relative rounding margin of 1e-5.
        EXPECT_GE(covered, c.area * (1.0 - 1e-5) - c.shortfall) << c.what;
    }
}

TEST_F(DrawListBuilderTest, ConcavePolygonsAreCutIntoTrianglesThatLieInsideThem) {
    const std::vector<Vec2> ell = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.2f}, {-0.2f, -0.2f}, {-0.2f, 0.5f}, {-0.5f, 0.5f}};
    DrawAlone(Single(art::Polygon(ell, kRed)), {50.0f, 50.0f});

    // Six corners give four triangles. The count is exact because the L spans x 75 to 125 and y 25
    // to 75, well inside the screen, so clipping adds no corners.
    EXPECT_EQ(list.TriangleCount(), ell.size() - 2) << "an ear clipping of n corners gives n - 2 triangles";
    std::vector<Vec2> placed;
    // Repeats the placement by hand: scale by 50, move to the screen's middle and flip y. The
    // corner (0.5, -0.2) lands at (125, 60).
    for (const Vec2& p : ell) placed.push_back({100.0f + 50.0f * p.x, 50.0f - 50.0f * p.y});
    for (std::size_t i = 0; i < list.vertices.size(); i += 3) {
        const DrawVertex &a = list.vertices[i], &b = list.vertices[i + 1], &c = list.vertices[i + 2];
        // A triangle bridging the notch would have its centroid in the empty part. Joining (0.5,
        // -0.2), (-0.2, -0.2) and (-0.2, 0.5), for example, puts it near (0.03, 0.03), outside the
        // L. The area test alone could not tell where a triangle lies.
        const Vec2 centroid((a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f);
        EXPECT_TRUE(InsidePolygon(centroid, placed)) << "triangle " << i / 3 << " at " << centroid.x << ", " << centroid.y;
    }
}

TEST_F(DrawListBuilderTest, RandomStarShapedPolygonsAreCoveredExactly) {
    // Corners at sorted angles with random radii: simple, mostly concave outlines.
    std::mt19937 random(7);
    // With a fixed seed for the generator, a failing round can be run again and found by its
    // number.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int round = 0; round < 200; ++round) {
        // Gives 3 to about 42 corners; 3 is the smallest ring that can enclose an area.
        const int corners = 3 + static_cast<int>(unit(random) * 40.0f);
        std::vector<Vec2> ring;
        for (int i = 0; i < corners; ++i) {
            // Corner i falls in the first 80 % of its own sector, so neighbours stay at least a
            // fifth of a sector apart. Angles therefore rise strictly and the outline never
            // crosses itself, which the shoelace area relies on.
            const float angle = 2.0f * math::kPi * (static_cast<float>(i) + 0.8f * unit(random)) / static_cast<float>(corners);
            // Radii of 0.1 to 0.5 become at most 45 pixels at a size of 90. That stays within the
            // 50 pixels between the middle and the upper and lower edges, so nothing is clipped.
            const float radius = 0.1f + 0.4f * unit(random);
            ring.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        DrawAlone(Single(art::Polygon(ring, kRed)), {90.0f, 90.0f});
        // 8100 is 90 × 90, the factor from unit-box area to pixels².
        const double exact = PolygonArea(ring) * 8100.0;
        ASSERT_NEAR(TotalArea(list), exact, exact * 1e-4) << "round " << round << ", " << corners << " corners";
        ASSERT_LE(list.TriangleCount(), static_cast<std::size_t>(corners - 2)) << "round " << round;
    }
}

TEST_F(DrawListBuilderTest, CurvesAreCutFinerTheLargerTheyAppearWithinBounds) {
    // Holds the count of the next smaller circle, so the loop can demand that the number of
    // triangles never falls as the diameter grows.
    std::size_t previous = 0;
    for (const float diameter : {0.5f, 2.0f, 10.0f, 40.0f, 90.0f, 300.0f, 900.0f}) {
        // The screen is larger here so that even the 900 pixel circle fits without clipping, which
        // would change the count. The camera's height matches the new screen height and keeps one
        // pixel per unit.
        builder.Begin(2000, 1000, Color::Hex(0));
        builder.SetCamera({{0.0f, 0.0f}, 1000.0f, {}});
        builder.AddArt(Single(art::Circle({0.0f, 0.0f}, 0.5f, kRed)), {{0.0f, 0.0f}, 0.0f, Vec2(diameter)});
        const std::size_t triangles = list.TriangleCount();
        // A polygon of n corners is cut into n − 2 triangles, so the limits of 8 and 64 segments
        // appear as 6 and 62.
        EXPECT_GE(triangles, 6u) << diameter << " px: at least 8 segments";
        EXPECT_LE(triangles, 62u) << diameter << " px: at most 64 segments";
        EXPECT_GE(triangles, previous) << diameter << " px";
        previous = triangles;
    }
    // After the loop this is the count of the 900 pixel circle, which must reach the upper limit
    // and not merely stay below it.
    EXPECT_EQ(previous, 62u) << "a large circle gets the most segments";
}

TEST_F(DrawListBuilderTest, TheCameraPutsItsCentreInTheMiddleOfItsViewportWithYUp) {
    struct Case {
        const char* what;
        Camera2D camera;
        Vec2 world, pixel;
    };
    const Vec2 screen(200.0f, 100.0f);
    // The scale is the viewport's height in pixels divided by the camera's height in units.
    // Zoomed, 100 / 10 = 10, so (6, 4), one unit right of and below the centre (5, 5), lands at
    // (110, 60). In the quarter viewport the scale is 50 / 10 = 5, so y = 5 is 25 pixels above the
    // middle and lands on the top edge. Viewport fractions count from the lower left, unlike
    // pixels.
    const std::vector<Case> cases = {
        {"centre", {{0.0f, 0.0f}, 100.0f, {}}, {0.0f, 0.0f}, {100.0f, 50.0f}},
        {"up is up the screen", {{0.0f, 0.0f}, 100.0f, {}}, {0.0f, 10.0f}, {100.0f, 40.0f}},
        {"right is right", {{0.0f, 0.0f}, 100.0f, {}}, {30.0f, -20.0f}, {130.0f, 70.0f}},
        {"moved camera", {{5.0f, 5.0f}, 10.0f, {}}, {5.0f, 5.0f}, {100.0f, 50.0f}},
        {"zoomed: 10 px per unit", {{5.0f, 5.0f}, 10.0f, {}}, {6.0f, 4.0f}, {110.0f, 60.0f}},
        // The upper right quarter of the screen: its middle is at (150, 25), 50 px tall.
        {"viewport centre", {{0.0f, 0.0f}, 10.0f, {0.5f, 0.5f, 0.5f, 0.5f}}, {0.0f, 0.0f}, {150.0f, 25.0f}},
        {"viewport top", {{0.0f, 0.0f}, 10.0f, {0.5f, 0.5f, 0.5f, 0.5f}}, {0.0f, 5.0f}, {150.0f, 0.0f}},
        {"far away", {{100000.0f, -50000.0f}, 10.0f, {}}, {100000.5f, -50000.0f}, {105.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        const Vec2 pixel = WorldToScreen(c.camera, screen, c.world);
        EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f) << c.what;
        EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f) << c.what;
        const Vec2 back = ScreenToWorld(c.camera, screen, pixel);
        // The way back is allowed more error than the way there: near 100000 neighbouring floats
        // are about 0.008 apart, so the far-away case cannot return a finer answer.
        EXPECT_NEAR(back.x, c.world.x, 1e-2f) << c.what;
        EXPECT_NEAR(back.y, c.world.y, 1e-2f) << c.what;

        // Placed art lands on the same pixel.
        builder.Begin(200, 100, Color::Hex(0));
        builder.SetCamera(c.camera);
        // The square is so small, 0.02 to 0.2 pixels across in these cases, that the middle of its
        // bounds stands for the placed point.
        builder.AddArt(Single(art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed)), {c.world, 0.0f, {0.02f, 0.02f}});
        if (c.pixel.y <= 0.0f) continue;  // on the viewport's edge: clipped away
        ASSERT_EQ(list.TriangleCount(), 2u) << c.what;
        const PixelBox box = VertexBounds(list);
        EXPECT_NEAR(0.5f * (box.left + box.right), c.pixel.x, 0.05f) << c.what;
        EXPECT_NEAR(0.5f * (box.top + box.bottom), c.pixel.y, 0.05f) << c.what;
    }
}

TEST_F(DrawListBuilderTest, PlacementTurnsCounterClockwiseAndMirrorsWithANegativeSize) {
    // A bar on the right half of the box; a quarter turn puts it on top (smaller screen y).
    const Art bar = Single(art::Rect({0.25f, 0.0f}, {0.5f, 0.2f}, kRed));
    struct Case {
        const char* what;
        float degrees;
        Vec2 size;
        float centreX, centreY;  // pixels
    };
    // The bar's middle is 0.25 · 40 = 10 pixels right of the origin. A quarter turn moves those 10
    // pixels upwards, from y = 50 to 40, and a negative width moves them to the left, to x = 90.
    const std::vector<Case> cases = {
        {"unturned", 0.0f, {40.0f, 40.0f}, 110.0f, 50.0f},
        {"a quarter turn", 90.0f, {40.0f, 40.0f}, 100.0f, 40.0f},
        {"mirrored", 0.0f, {-40.0f, 40.0f}, 90.0f, 50.0f},
    };
    for (const Case& c : cases) {
        DrawAlone(bar, c.size, c.degrees);
        const PixelBox box = VertexBounds(list);
        EXPECT_NEAR(0.5f * (box.left + box.right), c.centreX, 1e-3f) << c.what;
        EXPECT_NEAR(0.5f * (box.top + box.bottom), c.centreY, 1e-3f) << c.what;
        // The bar is 0.5 · 40 by 0.2 · 40 pixels. Mirroring reverses the winding of the triangles
        // and must not lose any of them.
        EXPECT_NEAR(TotalArea(list), 20.0 * 8.0, 1e-2) << c.what;
    }
    // Screen art is turned the same way as seen, although screen y runs down.
    builder.Begin(200, 100, Color::Hex(0));
    // The same quarter turn has to end up at y = 40 as with world art. Applying the angle directly
    // in y-down coordinates would send the bar to y = 60.
    builder.AddScreenArt(bar, {{100.0f, 50.0f}, 90.0f, {40.0f, 40.0f}});
    const PixelBox box = VertexBounds(list);
    EXPECT_NEAR(0.5f * (box.top + box.bottom), 40.0f, 1e-3f);
}

TEST_F(DrawListBuilderTest, TheTintMultipliesEveryShapeAndLabelColour) {
    const Art art{"tinted",
                  {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f, 0.2f, 1.0f}),
                   art::Label("7", {0.0f, 0.0f}, 0.5f, {0.5f, 1.0f, 1.0f, 1.0f})}};
    // Channels are multiplied before they become bytes. The rectangle's green is 0.5 · 1.0, or
    // 127.5, rounded to 128; the label's red is 0.5 · 0.5 = 0.25, or 63.75, rounded to 64. Alpha
    // is multiplied like the colours.
    builder.AddArt(art, {{0.0f, 0.0f}, 0.0f, {40.0f, 40.0f}}, {0.5f, 1.0f, 1.0f, 0.5f});

    ASSERT_EQ(list.TriangleCount(), 2u);
    for (const DrawVertex& v : list.vertices) EXPECT_EQ(v.color, (Rgba8{128, 128, 51, 128}));
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].color, (Rgba8{64, 255, 255, 128}));
}

TEST(ColorTest, BytesAreRoundedAndClamped) {
    struct Case {
        float channel;
        std::uint8_t byte;
    };
    // Values outside 0 to 1 go to the nearest end and NaN becomes 0. NaN needs its own case
    // because it fails every ordered comparison, and converting it to an integer is undefined in
    // C++.
    const std::vector<Case> cases = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.2f, 51}, {-1.0f, 0}, {2.0f, 255}, {kNaN, 0}};
    for (const Case& c : cases) EXPECT_EQ(ToRgba8({c.channel, 0.0f, 0.0f, 1.0f}).r, c.byte) << c.channel;
    EXPECT_EQ(Color::Hex(0xFF8000), (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
}

TEST_F(DrawListBuilderTest, ItemsKeepTheOrderTheyWereAddedInAndRunsOfOneKindMerge) {
    const Art labelled{"labelled",
                       {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed), art::Label("A", {0.0f, 0.0f}, 0.5f, kRed),
                        art::Rect({0.0f, 0.0f}, {0.5f, 0.5f}, kRed)}};
    builder.AddArt(labelled, {{0.0f, 0.0f}, 0.0f, {40.0f, 40.0f}});
    // Placed at x = 50 on the screen, so it is visible and its triangles really join the list.
    builder.AddArt(Single(art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed)), {{-50.0f, 0.0f}, 0.0f, {10.0f, 10.0f}});
    builder.AddScreenText("B", {10.0f, 10.0f}, 12.0f, kRed);
    builder.AddScreenText("C", {10.0f, 30.0f}, 12.0f, kRed);

    ASSERT_EQ(list.items.size(), 4u);
    const DrawItem::Kind kinds[] = {DrawItem::Kind::Triangles, DrawItem::Kind::Text, DrawItem::Kind::Triangles,
                                    DrawItem::Kind::Text};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(list.items[i].kind, kinds[i]) << i;
    // For triangles, first and count refer to vertices, and a rectangle has 2 · 3 = 6 of them. For
    // texts they index the list's texts, so the last item starts at 1, after the label \"A\", and
    // covers \"B\" and \"C\".
    EXPECT_EQ(list.items[0].count, 6u);
    EXPECT_EQ(list.items[2].first, 6u);
    // The text between the first two rectangles has to break the run. Merging across it would draw
    // the small rectangle beneath the label instead of above it.
    EXPECT_EQ(list.items[2].count, 12u) << "the second rectangle and the next art are one run";
    EXPECT_EQ(list.items[3].first, 1u);
    EXPECT_EQ(list.items[3].count, 2u);
    EXPECT_EQ(list.texts[2].text, "C");

    // Begin takes over the new size and clear colour as well as emptying all three containers;
    // leftover items would point at vertices that are gone.
    builder.Begin(100, 50, Color::Hex(0x102030));
    EXPECT_TRUE(list.items.empty() && list.vertices.empty() && list.texts.empty()) << "a new frame starts empty";
    EXPECT_EQ(list.width, 100);
    EXPECT_EQ(list.clear, (Rgba8{16, 32, 48, 255}));
}

TEST_F(DrawListBuilderTest, LabelsBecomeTextsAtTheirPlaceAndScaledHeight) {
    const Art art{"sign", {art::Label("GO", {0.25f, 0.25f}, 0.2f, kRed, TextAlign::Left).Bold()}};
    builder.SetCamera({{0.0f, 0.0f}, 10.0f, {}});  // 10 px per unit
    // The label sits at 1 + 0.25 · 2 = 1.5 units on both axes, which is 15 pixels right of and
    // above the middle: (115, 35). Its height is 0.2 · 2 = 0.4 units, or 4 pixels.
    builder.AddArt(art, {{1.0f, 1.0f}, 0.0f, {2.0f, 2.0f}});

    ASSERT_EQ(list.texts.size(), 1u);
    const DrawText& text = list.texts[0];
    EXPECT_EQ(text.text, "GO");
    EXPECT_NEAR(text.x, 115.0f, 1e-3f);
    EXPECT_NEAR(text.y, 35.0f, 1e-3f);
    EXPECT_NEAR(text.height, 4.0f, 1e-3f);
    EXPECT_EQ(text.align, TextAlign::Left);
    EXPECT_TRUE(text.bold);

    builder.AddText("tiny", {0.0f, 0.0f}, 0.05f, kRed);  // half a pixel
    builder.AddText("", {0.0f, 0.0f}, 1.0f, kRed);
    // The count is still 1 from the label above, as neither of the two calls may add a text.
    EXPECT_EQ(list.texts.size(), 1u) << "unreadable and empty texts are left out";
}

TEST_F(DrawListBuilderTest, TextsPartlyInViewAreKeptHoweverWideTheirLetters) {
    // Ten W's, 16 px: 158 px wide in DejaVu Sans (0.99 em each), 176 px in bold (1.10 em).
    const std::string w10(10, 'W');
    struct Case {
        const char* what;
        float x;
        TextAlign align;
        bool bold;
    };
    // Each line shows just a few pixels. From -150 the plain text ends at 8 and from -170 the bold
    // one at 6; centred on -75 it reaches 4, and right-aligned at 350 it starts at 192. A width
    // estimate below the real one would drop them.
    const std::vector<Case> cases = {
        {"left end off the left edge", -150.0f, TextAlign::Left, false},
        {"bold, left end off the left edge", -170.0f, TextAlign::Left, true},
        {"middle off the left edge", -75.0f, TextAlign::Center, false},
        {"right end off the right edge", 350.0f, TextAlign::Right, false},
    };
    for (const Case& c : cases) {
        builder.Begin(200, 100, Color::Hex(0));
        builder.AddScreenText(w10, {c.x, 50.0f}, 16.0f, kRed, c.align, c.bold);
        EXPECT_EQ(list.texts.size(), 1u) << c.what;
    }
    // A label reaching into view from an art that lies outside it.
    builder.Begin(200, 100, Color::Hex(0));
    // The label starts at -165 + 8 = -157 and is 158 pixels wide. The rectangle is wholly off
    // screen, so culling the art by its rectangle alone would lose the visible end of the text.
    const Art sign{"sign", {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed),
                            art::Label(w10, {0.5f, 0.0f}, 1.0f, kRed, TextAlign::Left)}};
    builder.AddScreenArt(sign, {{-165.0f, 50.0f}, 0.0f, {16.0f, 16.0f}});  // the label ends at x = 1
    EXPECT_EQ(list.texts.size(), 1u);
}

TEST_F(DrawListBuilderTest, TextsBeyondTheLimitsAreDroppedWithoutTakingTheirArtAlong) {
    struct Case {
        const char* what;
        std::size_t bytes;
        float height;
        bool kept;
    };
    // Both limits are inclusive: a value equal to the limit is kept and the next step above it is
    // dropped.
    const std::vector<Case> cases = {
        {"the longest line", kMaxTextBytes, 12.0f, true},
        {"one byte longer", kMaxTextBytes + 1, 12.0f, false},
        {"the tallest line", 4, kMaxTextHeight, true},
        {"taller", 4, kMaxTextHeight + 1.0f, false},
    };
    for (const Case& c : cases) {
        builder.Begin(200, 100, Color::Hex(0));
        builder.AddScreenText(std::string(c.bytes, 'a'), {0.0f, 50.0f}, c.height, kRed);
        EXPECT_EQ(list.texts.size(), c.kept ? 1u : 0u) << c.what;
    }

    // A label whose estimated width reaches past kDrawReach leaves the art's other shapes.
    struct Labelled {
        const char* what;
        std::size_t bytes;
        float size;  // of the art, pixels
    };
    const std::vector<Labelled> arts = {
        {"a megabyte of label", std::size_t{1} << 20, 20.0f},
        {"a long label on a huge art", kMaxTextBytes, 20000.0f},
    };
    for (const Labelled& a : arts) {
        builder.Begin(200, 100, Color::Hex(0));
        const Art art{"labelled", {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed),
                                   art::Label(std::string(a.bytes, 'a'), {0.0f, 0.0f}, 1.0f, kRed)}};
        builder.AddArt(art, {{0.0f, 0.0f}, 0.0f, Vec2(a.size)});
        // The larger art covers the whole screen and is cut to it, so the test asks for some
        // triangles rather than a fixed number. Refusing the whole art because of its label would
        // leave none.
        EXPECT_GT(list.TriangleCount(), 0u) << a.what;
        EXPECT_TRUE(list.texts.empty()) << a.what;
    }
}

TEST_F(DrawListBuilderTest, StrokesCoverTheirExactAreaWithMitredCorners) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;  // world units = pixels here
        float width;
        bool closed;
        double area;
    };
    // At the right angle the outer side of a leg is 45 long and the inner side 35, on average 40,
    // so two legs give 2 · 40 · 10 = 800. The closed square runs 5 pixels to either side of its
    // line, from 50 inside to 70 outside. Repeated points have no direction and must not change
    // the result.
    const std::vector<Case> cases = {
        {"straight", {{-50.0f, 0.0f}, {50.0f, 0.0f}}, 10.0f, false, 1000.0},
        {"straight, repeated points", {{-50.0f, 0.0f}, {-50.0f, 0.0f}, {0.0f, 0.0f}, {50.0f, 0.0f}}, 10.0f, false, 1000.0},
        // Two legs of 40 with a mitred square corner: each leg a trapezoid of 40 × 10.
        {"right angle", {{-20.0f, -20.0f}, {20.0f, -20.0f}, {20.0f, 20.0f}}, 10.0f, false, 800.0},
        {"closed square", {{-30.0f, -30.0f}, {30.0f, -30.0f}, {30.0f, 30.0f}, {-30.0f, 30.0f}}, 10.0f, true,
         70.0 * 70.0 - 50.0 * 50.0},
    };
    for (const Case& c : cases) {
        builder.Begin(200, 100, Color::Hex(0));
        builder.AddLineStrip(c.points, c.width, kRed, c.closed);
        EXPECT_NEAR(TotalArea(list), c.area, c.area * 1e-5) << c.what;
    }

    // A hairpin is bevelled: its corner stays within a half-width of the turning point.
    builder.Begin(200, 100, Color::Hex(0));
    // The legs are only about 0.025 radians apart, so a full mitre of this 10 pixel stroke would
    // shoot out some 400 pixels beyond the turn.
    const Vec2 hairpin[] = {{-40.0f, 0.0f}, {40.0f, 0.0f}, {-40.0f, 2.0f}};
    builder.AddLineStrip(hairpin, 10.0f, kRed);
    // The turning point is at pixel 100 + 40 = 140 and half the width is 5. The limit lies well
    // before the screen edge at 200, so clipping cannot hide a long spike.
    EXPECT_LE(VertexBounds(list).right, 140.0f + 5.0f + 1e-3f);
    EXPECT_GT(TotalArea(list), 0.0);
}

TEST_F(DrawListBuilderTest, StrokeWidthsFollowTheScaleOnScreen) {
    builder.SetCamera({{0.0f, 0.0f}, 50.0f, {}});  // 2 px per unit
    const Vec2 line[] = {{-10.0f, 0.0f}, {10.0f, 0.0f}};
    builder.AddLineStrip(line, 1.0f, kRed);
    EXPECT_NEAR(TotalArea(list), 40.0 * 2.0, 1e-3) << "1 unit wide at 2 px per unit";

    // The camera of 2 pixels per unit is still in force after Begin. The art is therefore 40
    // pixels wide and its stroke 0.1 · 40 = 4 pixels.
    builder.Begin(200, 100, Color::Hex(0));
    builder.AddArt(Single(art::Polyline({{-0.5f, 0.0f}, {0.5f, 0.0f}}, 0.1f, kRed)), {{0.0f, 0.0f}, 0.0f, {20.0f, 20.0f}});
    EXPECT_NEAR(TotalArea(list), 40.0 * 4.0, 1e-3) << "0.1 of an art 20 units (40 px) wide";
}

TEST_F(DrawListBuilderTest, NothingIsDrawnOutsideTheViewportAndWhollyHiddenItemsAreDropped) {
    const Art square = Single(art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed));
    // World x = 500 is pixel 600, far past the right edge at 200.
    builder.AddArt(square, {{500.0f, 0.0f}, 0.0f, {20.0f, 20.0f}});
    builder.AddArt(Single(art::Label("far", {0.0f, 0.0f}, 0.5f, kRed)), {{0.0f, 500.0f}, 0.0f, {20.0f, 20.0f}});
    builder.AddScreenText("off", {-100.0f, 10.0f}, 12.0f, kRed);
    EXPECT_TRUE(list.items.empty()) << "off screen";

    // Half across the right edge: only the visible half is kept.
    builder.AddArt(square, {{100.0f, 0.0f}, 0.0f, {20.0f, 20.0f}});
    // The square is centred on the right edge, pixel 200, so 10 × 20 of its 20 × 20 pixels remain.
    // The exact area also shows that the items dropped before it left no triangles behind.
    EXPECT_NEAR(TotalArea(list), 200.0, 1e-3);
    EXPECT_TRUE(AllVerticesWithin(list, 0.0f, 0.0f, 200.0f, 100.0f));

    // A camera on the left half of the screen clips at its own edge.
    builder.Begin(200, 100, Color::Hex(0));
    builder.SetCamera({{0.0f, 0.0f}, 100.0f, {0.0f, 0.0f, 0.5f, 1.0f}});  // origin at (50, 50)
    // World x = 50 is pixel 100, the right edge of this viewport. The turned square is symmetric
    // about that edge, so again half of its 400 pixels² is left, although the other half would
    // still be on the screen.
    builder.AddArt(square, {{50.0f, 0.0f}, 45.0f, {20.0f, 20.0f}});
    EXPECT_NEAR(TotalArea(list), 200.0, 1e-2);
    EXPECT_TRUE(AllVerticesWithin(list, 0.0f, 0.0f, 100.0f, 100.0f));
    // Runs from pixel -50 to 150, so the stroke has to be cut at both sides of the viewport.
    const Vec2 across[] = {{-100.0f, 0.0f}, {100.0f, 0.0f}};
    builder.AddLineStrip(across, 2.0f, kRed);
    EXPECT_TRUE(AllVerticesWithin(list, 0.0f, 0.0f, 100.0f, 100.0f));

    // Texts are cut to the viewport of their camera, screen texts to the screen.
    builder.AddText("edge", {50.0f, 0.0f}, 12.0f, kRed);
    // At x = 150 this text is outside the camera's viewport but on the screen, so it has to be
    // tested against the screen and not the camera.
    builder.AddScreenText("HUD", {150.0f, 10.0f}, 12.0f, kRed);
    ASSERT_EQ(list.texts.size(), 2u);
    // Texts are not cut into geometry as triangles are. Each one carries its clip rectangle along
    // for whoever draws it.
    const DrawClip& world = list.texts[0].clip;
    const DrawClip& screen = list.texts[1].clip;
    EXPECT_EQ((std::array{world.left, world.top, world.right, world.bottom}), (std::array{0.0f, 0.0f, 100.0f, 100.0f}));
    EXPECT_EQ((std::array{screen.left, screen.top, screen.right, screen.bottom}), (std::array{0.0f, 0.0f, 200.0f, 100.0f}));
}

TEST_F(DrawListBuilderTest, BadInputDrawsNothing) {
    const Art square = Single(art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, kRed));
    const std::vector<Vec2> fine = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
    struct Case {
        const char* what;
        Art art;
        Placement placement;
        Camera2D camera;
        Color tint;
    };
    // The sound camera and placement. Each case below replaces just one of art, placement, camera
    // and tint, so a failure points at that input.
    const Camera2D camera{{0.0f, 0.0f}, 100.0f, {}};
    const Placement centre{{0.0f, 0.0f}, 0.0f, {20.0f, 20.0f}};
    // Checking for NaN and infinity is not enough. A scale of 1e30 and a camera 1e-30 units high,
    // which means 1e32 pixels per unit, both give finite floats and still have to be refused.
    const std::vector<Case> cases = {
        {"NaN position", square, {{kNaN, 0.0f}, 0.0f, {20.0f, 20.0f}}, camera, Color::White()},
        {"infinite size", square, {{0.0f, 0.0f}, 0.0f, {kInf, 20.0f}}, camera, Color::White()},
        {"NaN turn", square, {{0.0f, 0.0f}, kNaN, {20.0f, 20.0f}}, camera, Color::White()},
        {"a scale of 1e30", square, {{0.0f, 0.0f}, 0.0f, {1e30f, 1e30f}}, camera, Color::White()},
        {"zero size", square, {{0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}}, camera, Color::White()},
        {"transparent tint", square, centre, camera, Color::White().WithAlpha(0.0f)},
        {"NaN tint", square, centre, camera, {kNaN, kNaN, kNaN, kNaN}},
        {"camera of zero height", square, centre, {{0.0f, 0.0f}, 0.0f, {}}, Color::White()},
        {"camera of NaN height", square, centre, {{0.0f, 0.0f}, kNaN, {}}, Color::White()},
        {"camera at infinity", square, centre, {{kInf, 0.0f}, 100.0f, {}}, Color::White()},
        {"camera of 1e-30 units", square, centre, {{0.0f, 0.0f}, 1e-30f, {}}, Color::White()},
        {"empty viewport", square, centre, {{0.0f, 0.0f}, 100.0f, {0.0f, 0.0f, 0.0f, 1.0f}}, Color::White()},
        {"viewport off the screen", square, centre, {{0.0f, 0.0f}, 100.0f, {2.0f, 0.0f, 1.0f, 1.0f}}, Color::White()},
        {"NaN in a shape", Single(art::Ellipse({kNaN, 0.0f}, {1.0f, 1.0f}, kRed)), centre, camera, Color::White()},
        {"infinite rounding", Single(art::RoundedRect({0.0f, 0.0f}, {1.0f, 1.0f}, kInf, kRed)), centre, camera, Color::White()},
        {"NaN polygon corner", Single(art::Polygon({{0.0f, 0.0f}, {kNaN, 1.0f}, {1.0f, 0.0f}}, kRed)), centre, camera, Color::White()},
        {"two-corner polygon", Single(art::Polygon({{0.0f, 0.0f}, {0.5f, 0.5f}}, kRed)), centre, camera, Color::White()},
        {"flat polygon", Single(art::Polygon({{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {0.1f, 0.0f}}, kRed)), centre,
         camera, Color::White()},
        {"one-point polygon, repeated", Single(art::Polygon({{0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.2f}}, kRed)),
         centre, camera, Color::White()},
        {"too many corners", Single(art::Polygon(std::vector<Vec2>(DrawListBuilder::kMaxPolygonCorners + 1, Vec2(0.1f)), kRed)),
         centre, camera, Color::White()},
        {"one-point line", Single(art::Polyline({{0.0f, 0.0f}}, 0.1f, kRed)), centre, camera, Color::White()},
        {"zero-length line", Single(art::Polyline({{0.1f, 0.1f}, {0.1f, 0.1f}}, 0.1f, kRed)), centre, camera, Color::White()},
        {"NaN line width", Single(art::Polyline({{0.0f, 0.0f}, {0.5f, 0.0f}}, kNaN, kRed)), centre, camera, Color::White()},
        {"NaN label height", Single(art::Label("x", {0.0f, 0.0f}, kNaN, kRed)), centre, camera, Color::White()},
        {"no shapes", Art{"empty", {}}, centre, camera, Color::White()},
    };
    for (const Case& c : cases) {
        builder.Begin(200, 100, Color::Hex(0));
        builder.SetCamera(c.camera);
        builder.AddArt(c.art, c.placement, c.tint);
        EXPECT_TRUE(list.items.empty()) << c.what;
        // Vertices and texts are checked beside the items, so a shape refused halfway may not
        // leave loose vertices behind: a later run of triangles would be counted from the wrong
        // place.
        EXPECT_TRUE(list.vertices.empty() && list.texts.empty()) << c.what;
    }

    // A sound art with a screen of no size draws nothing either.
    builder.Begin(0, 0, Color::Hex(0));
    builder.SetCamera(camera);
    builder.AddArt(square, centre);
    builder.AddScreenRect({0.0f, 0.0f}, {10.0f, 10.0f}, kRed);
    builder.AddScreenText("x", {0.0f, 0.0f}, 10.0f, kRed);
    const Vec2 line[] = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    builder.AddLineStrip(line, 1.0f, kRed);
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.width, 0);
    // One negative side makes both sides 0, so the valid height of 100 is not kept either.
    builder.Begin(-5, 100, Color::Hex(0));
    EXPECT_EQ(list.width, 0) << "a negative size is no screen";
    EXPECT_EQ(list.height, 0);

    // Screen pieces at absurd places.
    builder.Begin(200, 100, Color::Hex(0));
    builder.AddScreenRect({kNaN, 0.0f}, {10.0f, 10.0f}, kRed);
    // Refused although it covers the visible screen, because its far corner is beyond any usable
    // range. A large but bounded art, such as the 20000 pixel one in the text limits test, is
    // clipped and drawn.
    builder.AddScreenRect({0.0f, 0.0f}, {1e30f, 1e30f}, kRed);
    builder.AddScreenText("x", {kInf, 0.0f}, 10.0f, kRed);
    builder.AddScreenArt(square, {{0.0f, 0.0f}, 0.0f, {kNaN, 1.0f}});
    const Vec2 nanLine[] = {{0.0f, 0.0f}, {kNaN, 1.0f}};
    builder.AddLineStrip(nanLine, 1.0f, kRed);
    // The first three points are sound, so the strip has to be checked as a whole; drawing segment
    // by segment would leave two of them in the list before the NaN is met.
    const Vec2 nanAtTheEnd[] = {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {kNaN, 5.0f}};
    builder.AddLineStrip(nanAtTheEnd, 1.0f, kRed);
    EXPECT_TRUE(list.items.empty());
}

TEST_F(DrawListBuilderTest, DegeneratePolygonsKeepWhatCanBeCutAndNeverHang) {
    struct Case {
        const char* what;
        std::vector<Vec2> ring;
        double most;  // pixels² (placed at 50 px): the area that may be covered at most
    };
    // The limits follow from the outlines. The touching squares cover 2 · 0.16 = 0.32 of the unit
    // box, and the straight runs enclose the triangle below the diagonal, 0.5. A bow tie crosses
    // itself and has no single right area, so it gets its whole box, 50 · 50 = 2500.
    const std::vector<Case> cases = {
        // Two squares meeting at one corner, walked as one ring.
        {"touching at a corner", {{0.0f, 0.0f}, {0.4f, 0.0f}, {0.4f, 0.4f}, {0.0f, 0.4f}, {0.0f, 0.0f}, {-0.4f, 0.0f},
                                  {-0.4f, -0.4f}, {0.0f, -0.4f}}, 0.32 * 2500.0},
        {"bow tie", {{-0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}, 2500.0},
        {"a spike back along an edge", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, -0.5f}, {0.0f, 0.5f}}, 0.5 * 2500.0},
        {"straight runs", {{-0.5f, -0.5f}, {0.0f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}}, 0.5 * 2500.0},
        {"repeated corners", {{-0.5f, -0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f},
                              {-0.5f, -0.5f}}, 2500.0},
    };
    for (const Case& c : cases) {
        DrawAlone(Single(art::Polygon(c.ring, kRed)), {50.0f, 50.0f});
        EXPECT_LE(TotalArea(list), c.most * (1.0 + 1e-5)) << c.what;
        // The unit box at 50 pixels around the screen's middle (100, 50). Cutting adds no corners
        // outside the ring, so nothing may leave this box.
        EXPECT_TRUE(AllVerticesWithin(list, 75.0f, 25.0f, 125.0f, 75.0f)) << c.what;
    }

    // Random rings (crossing themselves at will) finish, and stay within their box.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    for (int round = 0; round < 300; ++round) {
        // Sizes run from 3 to 62 corners and repeat every 60 rounds.
        std::vector<Vec2> ring(3 + static_cast<std::size_t>(round % 60));
        for (Vec2& p : ring) p = {unit(random), unit(random)};
        // The middle index is at least 1 for a ring of 3 or more, so the copy always goes to a
        // different corner than the first.
        if (round % 3 == 0) ring[ring.size() / 2] = ring[0];  // touching itself
        DrawAlone(Single(art::Polygon(ring, kRed)), {50.0f, 50.0f});
        ASSERT_TRUE(AllVerticesWithin(list, 75.0f, 25.0f, 125.0f, 75.0f)) << "round " << round;
        // The bound is the number of corners, looser than the n − 2 of simple outlines, because
        // these rings may cross themselves.
        ASSERT_LE(list.TriangleCount(), ring.size()) << "round " << round;
    }
}

TEST_F(DrawListBuilderTest, ScreenPiecesUsePixelsWithYDown) {
    // The first pair is the upper left corner and the second the size, not the opposite corner: 10
    // + 30 = 40 and 20 + 40 = 60. These small whole numbers are exact in float, so the test
    // compares without a tolerance.
    builder.AddScreenRect({10.0f, 20.0f}, {30.0f, 40.0f}, kRed);
    PixelBox box = VertexBounds(list);
    EXPECT_EQ(box.left, 10.0f);
    EXPECT_EQ(box.top, 20.0f);
    EXPECT_EQ(box.right, 40.0f);
    EXPECT_EQ(box.bottom, 60.0f);

    // The upper half of an art's box is the upper half on the screen.
    builder.Begin(200, 100, Color::Hex(0));
    // In the art the rectangle spans y from 0 to 0.5 upwards. On the screen that is 50 − 20 = 30
    // down to 50.
    builder.AddScreenArt(Single(art::Rect({0.0f, 0.25f}, {1.0f, 0.5f}, kRed)), {{100.0f, 50.0f}, 0.0f, {40.0f, 40.0f}});
    box = VertexBounds(list);
    EXPECT_EQ(box.top, 30.0f);
    EXPECT_EQ(box.bottom, 50.0f);

    builder.AddScreenText("SCORE", {190.0f, 10.0f}, 16.0f, kRed, TextAlign::Right);
    ASSERT_EQ(list.texts.size(), 1u);
    // The text keeps the anchor it was given. Right alignment is passed on with it and does not
    // shift x by an estimated width.
    EXPECT_EQ(list.texts[0].x, 190.0f);
    EXPECT_EQ(list.texts[0].height, 16.0f);
}

TEST(ArtTest, BoundsHoldEveryShapeWithItsStrokeAndTurn) {
    const Art art{"bounds",
                  {art::Rect({0.0f, 0.0f}, {1.0f, 0.5f}, kRed), art::Polyline({{0.0f, 0.0f}, {0.8f, 0.0f}}, 0.1f, kRed),
                   art::Rect({-0.5f, 0.0f}, {0.2f, 0.2f}, kRed).Rotated(45.0f)}};
    // The right side comes from the line: 0.8 plus its full width of 0.1, not half of it. The left
    // side comes from the turned square, whose half-diagonal is √(0.1² + 0.1²), about 0.141, so it
    // reaches -0.641. The top is the large rectangle's 0.25, which lies above both others.
    const ArtBounds b = BoundsOf(art);
    EXPECT_NEAR(b.max.x, 0.9f, 1e-6f) << "the stroke reaches a width past its end (a mitre's worst)";
    EXPECT_NEAR(b.min.x, -0.5f - std::sqrt(0.02f), 1e-6f) << "a turned box counts with its corners' circle";
    EXPECT_NEAR(b.max.y, 0.25f, 1e-6f);
    // An art without shapes has a box at the origin, not an inverted one with infinite ends that
    // would spoil later arithmetic.
    EXPECT_EQ(BoundsOf(Art{}).min, Vec2(0.0f));
}

TEST(ArtTest, LabelsCountWithAGenerousWidthUnlessTheyAreNeverDrawn) {
    const Shape dot = art::Rect({0.0f, 0.0f}, {0.2f, 0.2f}, kRed);
    struct Case {
        const char* what;
        Shape label;
        float maxX;
    };
    // The dot alone reaches 0.2 / 2 = 0.1. A label that will not be drawn must leave the bounds at
    // that value; a NaN height let into the arithmetic could turn the bounds into NaN.
    const std::vector<Case> cases = {
        {"ten bytes", art::Label(std::string(10, 'W'), {0.0f, 0.0f}, 0.1f, kRed, TextAlign::Left), 10 * kTextWidthPerByte * 0.1f},
        {"too long to draw", art::Label(std::string(kMaxTextBytes + 1, 'W'), {0.0f, 0.0f}, 0.1f, kRed, TextAlign::Left), 0.1f},
        {"of NaN height", art::Label("W", {0.0f, 0.0f}, kNaN, kRed, TextAlign::Left), 0.1f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BoundsOf(Art{"labelled", {dot, c.label}}).max.x, c.maxX, 1e-5f) << c.what;
        // ShapeBoundsOf leaves labels out, so it gives the dot's 0.1 in all three cases, whatever
        // the label's length or height.
        EXPECT_NEAR(ShapeBoundsOf(Art{"labelled", {dot, c.label}}).max.x, 0.1f, 1e-6f) << c.what;
    }
}

TEST_F(DrawListBuilderTest, TheSampleSceneBuildsOneRunOfTrianglesAndItsScore) {
    DrawSurfScene(builder, 320, 240);
    // Two items mean that the scene's shapes merged into a single run of triangles and that its
    // one text came after them. A text in between would split the run and raise the count.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Triangles);
    EXPECT_GT(list.TriangleCount(), 100u);
    // The limits are those passed to DrawSurfScene, not the 200 × 100 of SetUp, so the scene has
    // to start its own frame at that size.
    EXPECT_TRUE(AllVerticesWithin(list, 0.0f, 0.0f, 320.0f, 240.0f));
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "0042");
}

}  // namespace
}  // namespace ruvo::testing
