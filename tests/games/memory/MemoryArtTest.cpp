// The Memory pictures as data: each one draws whole as written and fills the box its world size
// is given for; the faces are told apart at a glance — each of its own outline and its own
// colour, on a soft face colour of its own —, the lit card back stands out from the plain one,
// and the cursor's ring leaves its opening to the gauge.
#include "games/memory/MemoryArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/DrawListBuilder.h"
#include "tests/presentation/look/ArtChecks.h"

namespace ruvo::memory_art {

namespace {

std::vector<SizedArt> EveryArt() {
    std::vector<SizedArt> all = {{&kCardBack, kCardSize},   {&kCardBackHovered, kCardSize}, {&kCardFace, kCardSize},
                                 {&kCursor, kCursorSize},   {&kGaugeDisc, kGaugeSize},      {&kShine, kShineSize},
                                 {&kBackground, kBackgroundSize}};
    for (const Face& face : kFaces) all.push_back({face.art, kFaceIconSize});
    return all;
}

// ---- A small rasteriser: what a picture paints, pixel by pixel ---------------------------------

// The colour and coverage of an n × n grid of pixels over the art's unit box, painted with the
// draw list's triangles in order, each blended over what lies below.
struct Raster {
    int n = 0;
    std::vector<Color> pixels;  // straight colour; a = coverage

    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y * n + x)]; }
    bool Covered(int x, int y) const { return At(x, y).a > 0.5f; }
};

float Edge(const DrawVertex& a, const DrawVertex& b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

Raster Rasterise(const Art& art, int n, float fill = 1.0f) {
    DrawList list;
    DrawListBuilder builder(list);
    builder.Begin(n, n, Color::Hex(0x000000));
    const float side = static_cast<float>(n);
    builder.AddScreenArt(art, {{0.5f * side, 0.5f * side}, 0.0f, Vec2(fill * side)});
    Raster raster{n, std::vector<Color>(static_cast<std::size_t>(n * n), Color{0.0f, 0.0f, 0.0f, 0.0f})};
    for (std::size_t i = 0; i + 2 < list.vertices.size(); i += 3) {
        const DrawVertex &a = list.vertices[i], &b = list.vertices[i + 1], &c = list.vertices[i + 2];
        const float area = Edge(a, b, c.x, c.y);
        if (area == 0.0f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        const Color src{a.color.r / 255.0f, a.color.g / 255.0f, a.color.b / 255.0f, a.color.a / 255.0f};
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float w0 = Edge(b, c, px, py) / area, w1 = Edge(c, a, px, py) / area, w2 = Edge(a, b, px, py) / area;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                Color& dst = raster.pixels[static_cast<std::size_t>(y * n + x)];
                const float cover = src.a + dst.a * (1.0f - src.a);
                const auto mix = [&](float s, float d) { return cover > 0.0f ? (s * src.a + d * dst.a * (1.0f - src.a)) / cover : 0.0f; };
                dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), cover};
            }
    }
    return raster;
}

// The average colour of the covered pixels.
Color MeanColor(const Raster& raster) {
    double r = 0.0, g = 0.0, b = 0.0;
    int count = 0;
    for (int y = 0; y < raster.n; ++y)
        for (int x = 0; x < raster.n; ++x)
            if (raster.Covered(x, y)) {
                const Color c = raster.At(x, y);
                r += static_cast<double>(c.r);
                g += static_cast<double>(c.g);
                b += static_cast<double>(c.b);
                ++count;
            }
    if (count == 0) return {0.0f, 0.0f, 0.0f, 0.0f};
    const auto mean = [&](double sum) { return static_cast<float>(sum / count); };
    return {mean(r), mean(g), mean(b), 1.0f};
}

float Distance(Color p, Color q) { return std::hypot(p.r - q.r, p.g - q.g, p.b - q.b); }

// Lightness, 0 (black) to 1 (white), the way the eye weighs the channels.
float Luma(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The share of pixels covered by one picture and not the other, over those covered by either:
// 0 for one outline, 1 for outlines that never overlap.
float MaskDifference(const Raster& p, const Raster& q) {
    int either = 0, both = 0;
    for (int y = 0; y < p.n; ++y)
        for (int x = 0; x < p.n; ++x) {
            const bool a = p.Covered(x, y), b = q.Covered(x, y);
            either += (a || b) ? 1 : 0;
            both += (a && b) ? 1 : 0;
        }
    return either == 0 ? 0.0f : 1.0f - static_cast<float>(both) / static_cast<float>(either);
}

// ---- Every picture ---------------------------------------------------------------------------

class EveryMemoryArt : public ::testing::TestWithParam<SizedArt> {};

INSTANTIATE_TEST_SUITE_P(Memory, EveryMemoryArt, ::testing::ValuesIn(EveryArt()), ::ruvo::testing::ArtCaseName);

bool IsFace(const Art* art) {
    return std::any_of(kFaces.begin(), kFaces.end(), [&](const Face& face) { return face.art == art; });
}

TEST_P(EveryMemoryArt, HasOnlyFiniteShapesTheBuilderTakes) {
    const auto [art, size] = GetParam();
    ASSERT_NE(art, nullptr);
    ::ruvo::testing::ExpectShapesTheBuilderTakes(*art, size);
}

TEST_P(EveryMemoryArt, FillsItsUnitBoxSoItsWorldSizeIsWhatIsSeen) {
    // The lit back's glow reaches a little past the card, which the box allows. The icons share
    // one square box: a long one (a fish, a drop) fills it along its length only.
    const Art* art = GetParam().art;
    ::ruvo::testing::ExpectFillsItsUnitBox(*art, IsFace(art) ? 0.55f : 0.8f);
    const ArtBounds box = ShapeBoundsOf(*art);
    EXPECT_GE(std::max(box.max.x - box.min.x, box.max.y - box.min.y), 0.85f) << "short along its length";
}

TEST_P(EveryMemoryArt, EveryPolygonIsCutIntoTrianglesWhole) {
    ::ruvo::testing::ExpectPolygonsCutWhole(*GetParam().art, GetParam().size);
}

TEST(MemoryArt, EveryPictureHasANameOfItsOwn) { ::ruvo::testing::ExpectNamesOfTheirOwn(EveryArt()); }

// ---- The faces -------------------------------------------------------------------------------

constexpr int kRasterSide = 48;

TEST(MemoryArt, ThereAreFacesEnoughForTheLargestGridEachTheSizeOfAnIcon) {
    EXPECT_GE(kFaces.size(), 10u);
    for (const Face& face : kFaces) {
        ASSERT_NE(face.art, nullptr);
        SCOPED_TRACE(face.art->name);
        EXPECT_EQ(face.bgColor.a, 1.0f);
    }
    // An icon lies well inside the card it is shown on.
    EXPECT_LT(kFaceIconSize.x, kCardSize.x - 0.3f);
    EXPECT_LT(kFaceIconSize.y, kCardSize.y - 0.3f);
}

TEST(MemoryArt, FacesDifferPairwiseInOutlineAndInColour) {
    std::vector<Raster> rasters;
    std::vector<Color> colors;
    for (const Face& face : kFaces) {
        rasters.push_back(Rasterise(*face.art, kRasterSide));
        colors.push_back(MeanColor(rasters.back()));
    }
    for (std::size_t i = 0; i < kFaces.size(); ++i)
        for (std::size_t j = i + 1; j < kFaces.size(); ++j) {
            SCOPED_TRACE(kFaces[i].art->name + " and " + kFaces[j].art->name);
            // Round icons share much of their area: a fifth of it differing is a clear difference.
            EXPECT_GT(MaskDifference(rasters[i], rasters[j]), 0.2f) << "outlines alike";
            EXPECT_GT(Distance(colors[i], colors[j]), 0.2f) << "colours alike";
        }
}

TEST(MemoryArt, EachFaceShowsOnASoftFaceColourOfItsOwn) {
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        const Face& face = kFaces[i];
        SCOPED_TRACE(face.art->name);
        EXPECT_GT(Luma(face.bgColor), 0.8f) << "soft, so the icon stands out";
        EXPECT_GT(Distance(face.bgColor, MeanColor(Rasterise(*face.art, kRasterSide))), 0.3f) << "icon lost on its face";
        for (std::size_t j = i + 1; j < kFaces.size(); ++j)
            EXPECT_GT(Distance(face.bgColor, kFaces[j].bgColor), 0.05f) << "same face colour as " << kFaces[j].art->name;
    }
}

TEST(MemoryArt, TheFaceBackgroundIsNearlyWhiteSoItsTintIsTheFaceColour) {
    const Raster face = Rasterise(kCardFace, kRasterSide);
    const Color middle = face.At(kRasterSide / 2, kRasterSide / 2);
    EXPECT_GT(std::min({middle.r, middle.g, middle.b}), 0.95f);
    EXPECT_GT(Luma(MeanColor(face)), 0.85f);
}

// ---- Card backs, cursor, particles, table ----------------------------------------------------

TEST(MemoryArt, TheLitBackIsClearlyBrighterThanThePlainOneAndGlowsPastItsEdge) {
    // Drawn on 100 pixels with the card's box 80 of them across: 0.02 units a pixel.
    constexpr int kSide = 100;
    const Raster plain = Rasterise(kCardBack, kSide, 0.8f), lit = Rasterise(kCardBackHovered, kSide, 0.8f);
    EXPECT_GT(Luma(MeanColor(lit)), Luma(MeanColor(plain)) + 0.08f);
    EXPECT_GT(Distance(MeanColor(lit), MeanColor(plain)), 0.15f);
    // Just outside the middle of the left and top edges, 0.01 units off the card.
    for (const auto& [x, y] : {std::pair{9, kSide / 2}, std::pair{kSide / 2, 9}}) {
        EXPECT_EQ(plain.At(x, y).a, 0.0f);
        EXPECT_GT(lit.At(x, y).a, 0.4f);
        EXPECT_GT(lit.At(x, y).r, lit.At(x, y).b + 0.3f) << "a warm, golden glow";
    }
}

TEST(MemoryArt, TheCursorRingLeavesItsOpeningToTheGaugeAtFullScale) {
    // Both drawn at their world sizes on one grid of 0.01 units: the gauge's disc at scale 1
    // fills the opening and the ring covers none of it.
    constexpr float kUnit = 0.01f;
    const int side = static_cast<int>(std::lround(kCursorSize.x / kUnit));
    const Raster ring = Rasterise(kCursor, side);
    const int disc = static_cast<int>(std::lround(kGaugeSize.x / kUnit));
    const Raster gauge = Rasterise(kGaugeDisc, disc);
    const int offset = (side - disc) / 2;
    int discPixels = 0, hidden = 0;
    for (int y = 0; y < disc; ++y)
        for (int x = 0; x < disc; ++x)
            if (gauge.Covered(x, y)) {
                ++discPixels;
                hidden += ring.Covered(x + offset, y + offset) ? 1 : 0;
            }
    const float r = 0.5f * kGaugeSize.x / kUnit;
    EXPECT_GT(static_cast<float>(discPixels), 0.9f * math::kPi * r * r) << "the disc fills its box";
    EXPECT_LT(static_cast<float>(hidden), 0.05f * static_cast<float>(discPixels)) << "the ring hides the gauge";
    EXPECT_NEAR(kCursorSize.x, 0.8f, 0.1f);
    EXPECT_EQ(kCursorSize.x, kCursorSize.y);
}

TEST(MemoryArt, TheShineIsSquareAndNearlyWhiteSoItsParticlesTintIt) {
    EXPECT_EQ(kShineSize.x, kShineSize.y);
    for (const Shape& s : kShine.shapes) EXPECT_GT(std::min({s.color.r, s.color.g, s.color.b}), 0.9f);
}

TEST(MemoryArt, TheTableCoversTheWidestViewAndStaysQuietUnderTheCards) {
    // The widest view is 2:1 with the arena's height of 11.
    EXPECT_GE(kBackgroundSize.x, 22.0f);
    EXPECT_GE(kBackgroundSize.y, 11.0f);
    const Raster table = Rasterise(kBackground, kRasterSide);
    float darkest = 1.0f, lightest = 0.0f;
    for (int y = 0; y < kRasterSide; ++y)
        for (int x = 0; x < kRasterSide; ++x) {
            EXPECT_TRUE(table.Covered(x, y));
            darkest = std::min(darkest, Luma(table.At(x, y)));
            lightest = std::max(lightest, Luma(table.At(x, y)));
        }
    EXPECT_LT(lightest - darkest, 0.25f) << "no strong pattern";
    EXPECT_LT(lightest, Luma(MeanColor(Rasterise(kCardFace, kRasterSide)))) << "darker than the cards";
}

TEST(MemoryArt, SortingOrdersLayTheCardsPartsThenTheEffectsThenTheCursorOnTop) {
    EXPECT_LT(kBackgroundOrder, kCardFaceOrder);
    EXPECT_LT(kCardFaceOrder, kCardIconOrder);
    EXPECT_LT(kCardIconOrder, kCardBackOrder);  // the back covers the face until it is hidden
    EXPECT_LT(kCardBackOrder, kEffectOrder);
    EXPECT_LT(kEffectOrder, kGaugeOrder);
    EXPECT_LT(kGaugeOrder, kCursorOrder);
}

}  // namespace
}  // namespace ruvo::memory_art
