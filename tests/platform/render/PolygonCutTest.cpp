// Polygons cut once in art units: wherever a placement lets the cut be reused, its triangles are
// exactly those of cutting the placed corners on screen, and an art changed in place is cut
// afresh.
#include "platform/render/PolygonCut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/render/DrawListBuilder.h"

namespace ruvo::testing {
namespace {

using render_detail::Affine;

// Runs along the lower edge from left to right and back along the upper one, 41 corners each way,
// so the ring never crosses itself. The edges swing by at most 0.03 around −0.1 and 0.1, which
// leaves the band at least 0.14 thick.
std::vector<Vec2> WavyBand() {
    std::vector<Vec2> ring;
    for (int i = 0; i <= 40; ++i) ring.push_back({-0.5f + 0.025f * static_cast<float>(i), -0.1f + 0.03f * std::sin(0.4f * static_cast<float>(i))});
    for (int i = 40; i >= 0; --i) ring.push_back({-0.5f + 0.025f * static_cast<float>(i), 0.1f + 0.03f * std::sin(0.3f * static_cast<float>(i) + 1.0f)});
    return ring;
}

// Gives two corners per point, alternating between radius 0.5 and 0.2 and starting with an outer
// one. Star(9) has 18 corners, 20° apart.
std::vector<Vec2> Star(int points) {
    std::vector<Vec2> ring;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = math::kPi * static_cast<float>(i) / static_cast<float>(points);
        ring.push_back((i % 2 == 0 ? 0.5f : 0.2f) * Vec2(std::cos(angle), std::sin(angle)));
    }
    return ring;
}

struct Polygon {
    // More than a label: the reuse test picks its expected counts by comparing this name, so
    // renaming an entry below would silently drop its check.
    std::string name;
    std::vector<Vec2> corners;
};

const std::vector<Polygon>& Polygons() {
    static const std::vector<Polygon> polygons = {
        {"a wavy band", WavyBand()},
        {"a star", Star(9)},
        {"an L with corners on straight runs", {{-0.5f, -0.5f}, {0.0f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.2f}, {-0.2f, -0.2f}, {-0.2f, 0.5f}, {-0.5f, 0.5f}}},
        {"a ring touching itself", {{0.0f, 0.0f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}}},
        {"repeats and a closing corner", {{-0.4f, -0.4f}, {-0.4f, -0.4f}, {0.4f, -0.4f}, {0.1f, 0.0f}, {0.4f, 0.4f}, {-0.4f, 0.4f}, {-0.4f, -0.4f}}},
    };
    return polygons;
}

// What the screen cut makes of the corners placed by `map`.
DrawList CutOnScreen(const std::vector<Vec2>& corners, const Affine& map) {
    DrawList list;
    list.Reset(4096, 4096, {});
    // The bounds lie far beyond any placement used here, which stays within some thousands of
    // pixels, so clipping plays no part in the comparison.
    render_detail::TriangleSink sink(list, {-1e6f, -1e6f, 1e6f, 1e6f});
    render_detail::Scratch scratch;
    std::vector<Vec2> ring;
    for (const Vec2& p : corners) ring.push_back(map(p));
    render_detail::FillPolygon(sink, ring, {}, scratch);
    return list;
}

// The other half of the comparison: the corners are placed only after the cut, whereas CutOnScreen
// places them first and then cuts. The triangles are index triples into the cut's own corners. The
// list and sink are set up as in CutOnScreen so that the outputs can be compared byte for byte.
DrawList Reused(const render_detail::PolygonCut& cut, const Affine& map) {
    DrawList list;
    list.Reset(4096, 4096, {});
    render_detail::TriangleSink sink(list, {-1e6f, -1e6f, 1e6f, 1e6f});
    for (std::size_t i = 0; i + 2 < cut.triangles.size(); i += 3)
        sink.Add(map(cut.corners[cut.triangles[i]]), map(cut.corners[cut.triangles[i + 1]]), map(cut.corners[cut.triangles[i + 2]]), {});
    return list;
}

bool SameVertices(const DrawList& x, const DrawList& y) {
    // The sizes are compared first, which keeps memcmp within both lists. Comparing bytes allows
    // no tolerance: a vertex off by one rounding step, or the same triangles in another order,
    // counts as different.
    return x.vertices.size() == y.vertices.size() &&
           std::memcmp(x.vertices.data(), y.vertices.data(), x.vertices.size() * sizeof(DrawVertex)) == 0;
}

TEST(PolygonCutTest, AReusedCutIsExactlyTheScreenCutOfThePlacedCorners) {
    // A fixed seed, so a failing round can be reproduced.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (const Polygon& polygon : Polygons()) {
        const render_detail::PolygonCut cut = render_detail::CutPolygon(polygon.corners);
        int reused = 0;
        for (int round = 0; round < 2000; ++round) {
            // Any turn, mirrored or not, stretched unevenly, from a few pixels to a few thousand,
            // anywhere within a few screens.
            const Vec2 size(std::pow(10.0f, 0.5f + 3.0f * unit(random)) * (unit(random) < 0.5f ? -1.0f : 1.0f),
                            std::pow(10.0f, 0.5f + 3.0f * unit(random)));
            // The size exponent runs from 0.5 to 3.5, which gives about 3 to 3162 pixels with
            // small and large sizes tried equally often. A negative width mirrors the polygon and
            // so reverses its winding.
            const Affine map = Affine::Translate({6000.0f * unit(random) - 3000.0f, 6000.0f * unit(random) - 3000.0f}) *
                               Affine::Rotate(360.0f * unit(random)) * Affine::Scale(size);
            // Placements turned down here are not compared, so the counts after the loop matter:
            // if everything were turned down, the comparison would pass without having run.
            if (!render_detail::CutsAlikeUnder(cut, map)) continue;
            ++reused;
            ASSERT_TRUE(SameVertices(Reused(cut, map), CutOnScreen(polygon.corners, map))) << polygon.name << ", round " << round;
        }
        if (polygon.name == "a wavy band" || polygon.name == "a star") {
            EXPECT_GT(reused, 300) << polygon.name << ": a good share of placements reuse the cut";
        }
        if (polygon.name == "an L with corners on straight runs") {
            EXPECT_EQ(reused, 0) << "three corners on a line are a tie: cut on screen every time";
        }
    }
}

TEST(PolygonCutTest, AnArtChangedInPlaceIsCutAfresh) {
    Art art{"changing", {art::Polygon(Star(7), Color::White())}};
    const Placement placement{{0.0f, 0.0f}, 10.0f, {8.0f, 8.0f}};
    DrawList kept;
    // One builder draws both frames, so whatever it keeps from the first is still there for the
    // second.
    DrawListBuilder keeping(kept);
    const auto drawn = [&](DrawListBuilder& builder) {
        builder.Begin(400, 300, Color::Hex(0));
        builder.SetCamera({{0.0f, 0.0f}, 10.0f, {}});
        builder.AddArt(art, placement);
    };
    drawn(keeping);
    // The same shape at the same address, as many corners, now starting at another one.
    std::vector<Vec2>& corners = art.shapes[0].points;
    // The rotation works in place and keeps the count of 14, so neither the address nor the size
    // gives the change away. The outline is the same too, but it now starts at an inner corner, so
    // the triangles of a kept cut would not match.
    std::rotate(corners.begin(), corners.begin() + 3, corners.end());
    drawn(keeping);

    DrawList fresh;
    DrawListBuilder afresh(fresh);
    drawn(afresh);
    // Without this, two empty lists would compare as equal and the test would pass with nothing
    // drawn.
    ASSERT_GT(fresh.TriangleCount(), 0u);
    EXPECT_TRUE(SameVertices(kept, fresh));
}

}  // namespace
}  // namespace ruvo::testing
