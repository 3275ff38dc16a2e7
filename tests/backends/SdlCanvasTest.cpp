// The software canvas: triangles and texts land where the draw list says, in its colours;
// text lines are kept between frames; without a font the rest is still drawn.
#include "backends/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/DrawListBuilder.h"
#include "tests/backends/BackendFixture.h"
#include "tests/platform/render/SampleArt.h"

namespace ruvo::testing {
namespace {

// Every test here paints a draw list and reads the pixels back, so it judges the image and not the
// calls that led to it. The fixture's builder writes into the fixture's list, Begin starts a new
// frame in it, Draw paints it and ReadPixels returns the result as an Image. The same list can be
// drawn repeatedly, which is how frames pass for the text cache, whose counters are read between
// draws. The recorder collects the canvas's log lines so that warnings can be counted. Tests that
// need glyphs are skipped when the canvas has found no font.
const Color kClear = Color::Hex(0x203040);
const Rgba8 kClearBytes{0x20, 0x30, 0x40, 255};
const Rgba8 kRedBytes{255, 0, 0, 255};

// Compares red, green and blue but not alpha. The default tolerance absorbs rounding in blends:
// half of 255 may come out as 127 or 128, and both pass against 128.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels in [x0, x1) × [y0, y1) that differ from `background`.
int Painted(const Image& image, int x0, int y0, int x1, int y1, Rgba8 background) {
    int n = 0;
    // The rectangle is clamped to the image, so callers may pass bounds that reach outside it. A
    // pixel within 8 of the background in each channel counts as unpainted, which leaves out the
    // faintest smoothed edges of glyphs.
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) n += Near(image.At(x, y), background, 8) ? 0 : 1;
    return n;
}

class SdlCanvasTest : public ::testing::Test {
protected:
    // Each canvas is given this recorder's log. The canvases are locals of the test bodies, so
    // they are gone before the fixture and its recorder are.
    LogRecorder recorder;
    DrawList list;
    // Must stay below list: members are constructed in order of declaration, and the builder is
    // handed the list when it is constructed.
    DrawListBuilder builder{list};
};

TEST_F(SdlCanvasTest, TrianglesPaintTheirColoursOverTheClearColour) {
    auto canvas = MakeCanvas(120, 80, recorder.log);
    ASSERT_TRUE(canvas);
    builder.Begin(120, 80, kClear);
    builder.AddScreenRect({10.0f, 10.0f}, {40.0f, 30.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    // Rectangles are given as corner and size, so this one spans x 40 to 80 and y 20 to 50. It
    // meets the red one only at x 40 to 50, y 20 to 40, which is why the blend over red is sampled
    // at (45, 30).
    builder.AddScreenRect({40.0f, 20.0f}, {40.0f, 30.0f}, {0.0f, 1.0f, 0.0f, 0.5f});  // half over the red
    builder.SetCamera({{0.0f, 0.0f}, 8.0f, {}});  // 10 px per unit; the origin at (60, 40)
    builder.AddArt({"dot", {art::Circle({0.0f, 0.0f}, 0.5f, Color::Hex(0x0000FF))}}, {{3.0f, -2.0f}, 0.0f, {1.0f, 1.0f}});
    canvas->Draw(list);
    const Image image = canvas->ReadPixels();

    ASSERT_EQ(image.width, 120);
    ASSERT_EQ(image.height, 80);
    struct Case {
        const char* what;
        int x, y;
        Rgba8 expected;
    };
    // The expected blends are averages: over the clear colour, red is 0x20 / 2 = 0x10, green (48 +
    // 255) / 2, about 152 = 0x98, and blue 0x40 / 2 = 0x20. World (3, -2) lands at x = 60 + 30 and
    // y = 40 + 20, because world y points up and pixel y down. The dot's radius is 5 px, so y = 66
    // is just clear of it.
    const std::vector<Case> cases = {
        {"inside the red rectangle", 20, 15, kRedBytes},
        {"the clear colour elsewhere", 100, 5, kClearBytes},
        {"half green over red", 45, 30, {128, 128, 0, 255}},
        {"half green over the clear colour", 70, 40, {0x10, 0x98, 0x20, 255}},
        {"the blue dot at world (3, -2)", 90, 60, {0, 0, 255, 255}},
        {"just outside the dot", 90, 66, kClearBytes},
    };
    for (const Case& c : cases) {
        const Rgba8 got = image.At(c.x, c.y);
        EXPECT_TRUE(Near(got, c.expected)) << c.what << ": got " << int(got.r) << ", " << int(got.g) << ", " << int(got.b);
    }
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty vector.
    EXPECT_TRUE(recorder.lines.empty()) << recorder.lines.front();
}

TEST_F(SdlCanvasTest, TextPaintsInItsColourOnItsSideOfTheAnchor) {
    auto canvas = MakeCanvas(200, 60, recorder.log);
    ASSERT_TRUE(canvas);
    if (!canvas->HasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    const Rgba8 black{0, 0, 0, 255};
    builder.Begin(200, 60, Color::Hex(0x000000));
    // Both lines share the anchor x = 100 but run away from it on opposite sides, so each leaves
    // the other half of its own rows empty.
    builder.AddScreenText("Ruvo 42", {100.0f, 20.0f}, 20.0f, {1.0f, 0.0f, 0.0f, 1.0f}, TextAlign::Right);
    builder.AddScreenText("jump", {100.0f, 45.0f}, 16.0f, Color::White(), TextAlign::Left, true);
    canvas->Draw(list);
    const Image image = canvas->ReadPixels();

    EXPECT_GT(Painted(image, 0, 5, 100, 35, black), 60) << "the right-aligned line ends at its anchor";
    // Starts at 102 and not 100, to allow smoothed glyph edges to spill a little past the anchor.
    // The row ranges keep the two lines apart, so neither is counted as the other's ink.
    EXPECT_EQ(Painted(image, 102, 0, 200, 32, black), 0);
    EXPECT_GT(Painted(image, 100, 34, 200, 60, black), 40) << "the left-aligned line starts at its anchor";
    EXPECT_EQ(Painted(image, 0, 36, 98, 60, black), 0);
    int reddest = 0;
    for (int y = 5; y < 35; ++y)
        for (int x = 0; x < 100; ++x) {
            const Rgba8 p = image.At(x, y);
            // On a black ground a pure red tint leaves green at exactly 0 however little of the
            // pixel the glyph covers, so no tolerance is needed.
            EXPECT_EQ(p.g, 0) << "the red line is tinted red, not white";
            reddest = std::max(reddest, int(p.r));
        }
    // At least one pixel has to be nearly full red; a line that was tinted but painted too faintly
    // would fail here.
    EXPECT_GT(reddest, 200);
}

TEST_F(SdlCanvasTest, TextLinesAreRasterisedOnceAndLetGoWhenNoLongerShown) {
    auto canvas = MakeCanvas(200, 60, recorder.log);
    ASSERT_TRUE(canvas);
    if (!canvas->HasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    // Only the first line takes the height; the second stays at 16. A change of height therefore
    // asks for exactly one new line, while a change of colour touches both.
    const auto hud = [&](Color color, float height) {
        builder.Begin(200, 60, kClear);
        builder.AddScreenText("SCORE 0042", {10.0f, 20.0f}, height, color);
        builder.AddScreenText("TIME 1:00", {10.0f, 45.0f}, 16.0f, color);
    };
    hud(Color::White(), 16.0f);
    for (int frame = 0; frame < 10; ++frame) canvas->Draw(list);
    EXPECT_EQ(canvas->TextCache().rasterised, 2u) << "the same lines every frame";

    hud(Color::Hex(0xFF0000).WithAlpha(0.5f), 16.0f);
    canvas->Draw(list);
    EXPECT_EQ(canvas->TextCache().rasterised, 2u) << "a new colour is a tint, not a new line";

    hud(Color::White(), 24.0f);
    canvas->Draw(list);
    EXPECT_EQ(canvas->TextCache().rasterised, 3u) << "a new size is a new line";
    // The 16 px "SCORE 0042" is no longer shown but is still cached beside its 24 px version and
    // the "TIME 1:00" line, which makes three.
    EXPECT_EQ(canvas->TextCache().lines, 3u);
    EXPECT_GT(canvas->TextCache().bytes, 0u);

    builder.Begin(200, 60, kClear);
    // The bound is inclusive, so the empty list is drawn kKeepFrames + 1 times, one frame more
    // than an unused line may stay.
    for (int frame = 0; frame <= SdlCanvas::kKeepFrames; ++frame) canvas->Draw(list);
    EXPECT_EQ(canvas->TextCache().lines, 0u);
    // The byte count has to return to exactly 0 together with the lines; a difference here would
    // mean that adding and dropping lines are not accounted for alike.
    EXPECT_EQ(canvas->TextCache().bytes, 0u);
}

TEST_F(SdlCanvasTest, ACacheBudgetKeepsExactlyTheLinesOfTheFrameJustPainted) {
    CanvasOptions options;
    options.textCacheBytes = 1;  // nothing fits: only the frame's own lines are kept
    auto canvas = MakeCanvas(200, 60, recorder.log, options);
    ASSERT_TRUE(canvas);
    if (!canvas->HasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    for (int frame = 0; frame < 5; ++frame) {
        builder.Begin(200, 60, kClear);
        // This text differs in every frame, so the line of the frame before is always one that the
        // budget should push out.
        builder.AddScreenText("frame " + std::to_string(frame), {10.0f, 20.0f}, 16.0f, Color::White());
        builder.AddScreenText("SCORE 0042", {10.0f, 45.0f}, 16.0f, Color::White());
        canvas->Draw(list);
        EXPECT_EQ(canvas->TextCache().lines, 2u) << "frame " << frame;
    }
    // Five different "frame n" lines plus one shared "SCORE 0042" make 6. If the budget also threw
    // out lines still in use, the shared one would be made again and the count would rise towards
    // 10.
    EXPECT_EQ(canvas->TextCache().rasterised, 6u) << "the line painted in every frame is rasterised once";
}

TEST_F(SdlCanvasTest, ALineThatCannotBeMadeIsTriedOnceAndEachKindOfFailureIsLoggedOnce) {
    auto canvas = MakeCanvas(200, 60, recorder.log);
    ASSERT_TRUE(canvas);
    if (!canvas->HasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    // U+200B in UTF-8: the text is not empty, yet it has no visible glyph.
    const std::string zeroWidthSpace = "\xE2\x80\x8B";
    struct Case {
        std::string text;
        float height;
    };
    const std::vector<Case> failing = {
        {zeroWidthSpace, 16.0f},                   // nothing to rasterise
        {zeroWidthSpace + zeroWidthSpace, 16.0f},  // another line, the same kind of failure
        {std::string(200, 'W'), 400.0f},           // tens of millions of pixels
    };
    for (int frame = 0; frame < 3; ++frame) {
        builder.Begin(200, 60, kClear);
        for (const Case& c : failing) builder.AddScreenText(c.text, {0.0f, 30.0f}, c.height, Color::White());
        // Added after the failing lines, so it also shows that a refusal does not end the painting
        // of the texts behind it.
        builder.AddScreenText("fine", {10.0f, 30.0f}, 16.0f, Color::White());
        canvas->Draw(list);
    }
    // Three lines over three frames would give 9 if refusals were not remembered.
    EXPECT_EQ(canvas->TextCache().refused, failing.size()) << "each tried in the first frame only";
    EXPECT_EQ(canvas->TextCache().rasterised, 1u);
    EXPECT_EQ(recorder.Count("rasterising text failed"), 1);
    EXPECT_EQ(recorder.Count("too large"), 1) << "a failure of another kind is not hidden by the first";
    EXPECT_GT(Painted(canvas->ReadPixels(), 0, 0, 200, 60, kClearBytes), 20) << "the rest is drawn";
}

TEST_F(SdlCanvasTest, TextIsCutToItsViewportAndToTheCanvasWhereItStillLinesUp) {
    auto canvas = MakeCanvas(200, 60, recorder.log);
    ASSERT_TRUE(canvas);
    if (!canvas->HasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    const Rgba8 black{0, 0, 0, 255};
    // Starts the list afresh and returns an image of its own, so the results of two calls can be
    // compared side by side.
    const auto paint = [&](float x) {
        builder.Begin(200, 60, Color::Hex(0x000000));
        builder.AddScreenText("WWWW", {x, 30.0f}, 24.0f, Color::White());
        canvas->Draw(list);
        return canvas->ReadPixels();
    };
    // The part left on the canvas is the whole line's pixels, moved.
    const Image whole = paint(40.0f), cut = paint(-20.0f);
    // Without this check the comparison below would also pass for two blank images.
    EXPECT_GT(Painted(cut, 0, 0, 200, 60, black), 100);
    // The anchors are 40 and -20, so column x of the cut line matches column x + 60 of the whole
    // one; the bound keeps x + 60 inside the image. ASSERT stops at the first mismatch instead of
    // reporting up to 60 × 140 pixels.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x + 60 < 200; ++x)
            ASSERT_TRUE(Near(cut.At(x, y), whole.At(x + 60, y), 8)) << x << ", " << y;

    // A camera on the left half: its label ends at the half's edge.
    builder.Begin(200, 60, Color::Hex(0x000000));
    builder.SetCamera({{0.0f, 0.0f}, 60.0f, {0.0f, 0.0f, 0.5f, 1.0f}});  // 1 px per unit, the origin at (50, 30)
    // World x = 50 lands at pixel 50 + 50 = 100, exactly the viewport's right edge, so glyphs that
    // spilled over it would show in the right half.
    builder.AddText("WWWW", {50.0f, 0.0f}, 24.0f, Color::White());
    canvas->Draw(list);
    const Image split = canvas->ReadPixels();
    EXPECT_GT(Painted(split, 0, 0, 100, 60, black), 100);
    EXPECT_EQ(Painted(split, 100, 0, 200, 60, black), 0);
}

TEST_F(SdlCanvasTest, AHandMadeListWithAbsurdValuesPaintsOnlyItsSoundParts) {
    auto canvas = MakeCanvas(100, 50, recorder.log);
    ASSERT_TRUE(canvas);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Rgba8 green{0, 255, 0, 255};
    DrawList raw;
    raw.Reset(100, 50, {0, 0, 0, 255});
    // Under everything, a triangle 40,000 pixels across (too wide for SDL's software
    // rasteriser as it is) whose blue grows from 0 at x = -20,000 to 255 at x = 20,000.
    constexpr double kFarAway = 20000.0;
    // Vertices take floats, while the expected blue is worked out in double. 20,000 is exact in
    // both, so they describe the same triangle.
    constexpr float kFar = static_cast<float>(kFarAway);
    const Rgba8 noBlue{0, 0, 0, 255}, blue{0, 0, 255, 255};
    // The slanted edge follows y = 20,000 - 2x and is still at 19,800 where x = 100, so the whole
    // canvas lies inside the triangle.
    raw.AddTriangle({-kFar, -kFar, noBlue}, {kFar, -kFar, blue}, {-kFar, 3.0f * kFar, noBlue});
    // Then the left half red; each green triangle would reach into the right half.
    raw.AddTriangle({0.0f, 0.0f, kRedBytes}, {50.0f, 0.0f, kRedBytes}, {50.0f, 50.0f, kRedBytes});
    // Two corners are ordinary and only the third is out of reach, so checking just the first
    // corner would not be enough to drop these.
    for (const float far : {nan, inf, -inf, 2e7f, 1e30f})
        raw.AddTriangle({60.0f, 10.0f, green}, {90.0f, 10.0f, green}, {75.0f, far, green});
    // Completes the red square from behind the bad triangles, so dropping those must not lose what
    // follows. The sample at (10, 40) lies in this half and the one at (40, 10) in the half added
    // before them.
    raw.AddTriangle({0.0f, 0.0f, kRedBytes}, {50.0f, 50.0f, kRedBytes}, {0.0f, 50.0f, kRedBytes});
    struct Case {
        const char* what;
        float x, y, height;
    };
    const std::vector<Case> texts = {
        {"infinite height", 75.0f, 25.0f, inf},    {"NaN height", 75.0f, 25.0f, nan},
        {"huge height", 75.0f, 25.0f, 1e30f},      {"above the largest", 75.0f, 25.0f, 2048.0f},
        {"negative height", 75.0f, 25.0f, -16.0f}, {"x beyond reach", -1e30f, 25.0f, 16.0f},
        {"NaN x", nan, 25.0f, 16.0f},              {"y at infinity", 75.0f, -inf, 16.0f},
    };
    const std::string block = "\xE2\x96\x88";  // a full block: at any size it would cover its anchor
    for (const Case& c : texts) raw.AddText({block, c.x, c.y, c.height, green, TextAlign::Center, false, {}});
    // One byte over the limit. It is anchored at the left edge, so if it were painted its green
    // would run across the red half as well.
    raw.AddText({std::string(kMaxTextBytes + 1, 'W'), 0.0f, 25.0f, 16.0f, green, TextAlign::Left, false, {}});
    canvas->Draw(raw);
    const Image image = canvas->ReadPixels();

    EXPECT_TRUE(Near(image.At(10, 40), kRedBytes));
    EXPECT_TRUE(Near(image.At(40, 10), kRedBytes));
    for (const int x : {60, 90}) {
        // The blue is taken at the pixel's centre, hence the 0.5. For x = 60 that is 255 ×
        // 20,060.5 / 40,000 = 127.9, rounded to 128; x = 90 gives 128.1 and also 128. However the
        // canvas brings the triangle within SDL's range, the colours must still run as they would
        // across the whole of it.
        const int expected = static_cast<int>(std::lround(255.0 * (x + 0.5 + kFarAway) / (2.0 * kFarAway)));
        EXPECT_TRUE(Near(image.At(x, 25), Rgba8{0, 0, static_cast<std::uint8_t>(expected), 255}))
            << "the far triangle at x = " << x << ": blue " << int(image.At(x, 25).b);
    }
    // Sound pixels have green 0, over red on the left and over blue on the right, so any green
    // above red comes from something that should have been dropped.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_LE(image.At(x, y).g, image.At(x, y).r) << "green at " << x << ", " << y;
    EXPECT_EQ(recorder.Count("beyond"), 1) << "dropped triangles are reported once";
}

TEST_F(SdlCanvasTest, WithoutAFontTextsAreSkippedWithOneWarningAndTheRestIsDrawn) {
    CanvasOptions options;
    options.fontPath = "/no/such/font.ttf";
    // The search has to be off, or a machine with a known font installed would find one and the
    // test would not reach the state without a font.
    options.searchKnownFonts = false;
    auto canvas = MakeCanvas(60, 40, recorder.log, options);
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(canvas->HasFont());
    EXPECT_EQ(recorder.Count("/no/such/font.ttf"), 1) << "the font asked for is named";

    builder.Begin(60, 40, kClear);
    builder.AddScreenText("lost", {5.0f, 20.0f}, 16.0f, Color::White());
    builder.AddScreenRect({30.0f, 10.0f}, {20.0f, 20.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    for (int frame = 0; frame < 3; ++frame) canvas->Draw(list);

    EXPECT_EQ(recorder.Count("no font"), 1);
    const Image image = canvas->ReadPixels();
    EXPECT_TRUE(Near(image.At(40, 20), kRedBytes));
    // The text would have started at x = 5; this area ends short of the rectangle at x = 30, so
    // nothing but the text could have painted it.
    EXPECT_EQ(Painted(image, 0, 0, 28, 40, kClearBytes), 0);
}

TEST_F(SdlCanvasTest, AnExplicitFontFileIsUsedWithoutSearching) {
    if (!std::filesystem::exists(kDejaVuSans)) GTEST_SKIP() << kDejaVuSans << " is not installed";
    CanvasOptions options;
    options.fontPath = kDejaVuSans;
    options.searchKnownFonts = false;
    auto canvas = MakeCanvas(60, 40, recorder.log, options);
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->HasFont());
    EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(SdlCanvasTest, ImpossibleSizesAreRefusedWithAReason) {
    for (const auto& [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{20000, 10}}) {
        // Declared inside the loop, so the message of an earlier size cannot satisfy the check for
        // a later one.
        std::string error;
        EXPECT_EQ(SdlCanvas::CreateOffscreen(w, h, recorder.log, {}, error), nullptr) << w << " x " << h;
        EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
    }
}

TEST_F(SdlCanvasTest, TheSampleSceneShowsTheKangarooOnItsBoardAndSavesAsASnapshot) {
    constexpr int kWidth = 480, kHeight = 360;
    auto canvas = MakeCanvas(kWidth, kHeight, recorder.log);
    ASSERT_TRUE(canvas);
    DrawSurfScene(builder, kWidth, kHeight);
    canvas->Draw(list);
    const Image image = canvas->ReadPixels();

    // The pixel showing the point `local` of an art's box placed as the scene places it.
    const Camera2D camera{{0.0f, 1.0f}, 6.0f, {}};
    const auto at = [&](const Placement& placed, Vec2 local) {
        const float turn = placed.degrees * math::kDegToRad;
        // The order matters: stretch, turn, move, then project. The kangaroo's eye (0.205, 0.305)
        // is stretched by 2.2 to (0.451, 0.671), turned by 6 degrees to (0.378, 0.714) and moved
        // to (0.378, 1.664). At 360 / 6 = 60 px per unit around the camera's (0, 1), that is pixel
        // (262, 140).
        const Vec2 stretched = local * placed.size;
        const Vec2 world = placed.position + Vec2(stretched.x * std::cos(turn) - stretched.y * std::sin(turn),
                                                  stretched.x * std::sin(turn) + stretched.y * std::cos(turn));
        const Vec2 p = WorldToScreen(camera, Vec2(kWidth, kHeight), world);
        return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // These placements and the camera above repeat what the scene uses. If the scene changes they
    // must change with it, or the samples land on the wrong part.
    const Placement kangaroo{{0.0f, 0.95f}, 6.0f, {2.2f, 2.2f}}, board{{0.0f, -0.2f}, 6.0f, {2.8f, 0.7f}};
    EXPECT_TRUE(Near(image.At(5, 5), ToRgba8(kSky))) << "sky at the top";
    EXPECT_TRUE(Near(image.At(5, kHeight - 5), ToRgba8(kSea))) << "sea at the bottom";
    EXPECT_TRUE(Near(at(kangaroo, {-0.05f, 0.05f}), ToRgba8(kFur))) << "the kangaroo's back";
    EXPECT_TRUE(Near(at(kangaroo, {0.08f, -0.08f}), ToRgba8(kPaleFur))) << "its belly";
    EXPECT_TRUE(Near(at(kangaroo, {0.205f, 0.305f}), ToRgba8(kDark))) << "its eye";
    EXPECT_TRUE(Near(at(board, {0.3f, 0.07f}), ToRgba8(kBoard))) << "the board";
    EXPECT_TRUE(Near(at(board, {0.3f, 0.0f}), ToRgba8(kStripe))) << "its stripe";

    TempFolder folder;
    std::string error;
    const std::string path = (folder.path() / "surf.png").string();
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
}  // namespace ruvo::testing
