// Checks every game picture must pass, whatever it shows: each shape is one the draw-list
// builder takes as written, the shapes fill the unit box (so the world size a scene gives the
// art is what the player sees), every polygon is cut into triangles without losing a part, and
// each picture has a name of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Art.h"
#include "platform/render/DrawListBuilder.h"
#include "presentation/look/ArtKit.h"
#include "tests/platform/render/DrawListChecks.h"

namespace ruvo::art_kit {

// Failures name the picture rather than dump its bytes (found by argument-dependent lookup).
inline void PrintTo(const SizedArt& each, std::ostream* out) { *out << (each.art ? each.art->name : "no art"); }

}  // namespace ruvo::art_kit

namespace ruvo::testing {

/// The name of a parameterised case over pictures: the picture's own.
inline std::string ArtCaseName(const ::testing::TestParamInfo<art_kit::SizedArt>& each) {
    return each.param.art ? each.param.art->name : "noArt";
}

inline bool InUnitRange(float channel) { return channel >= 0.0f && channel <= 1.0f; }

inline void ExpectShapesTheBuilderTakes(const Art& art, Vec2 size) {
    EXPECT_TRUE(size.x > 0.0f && size.y > 0.0f && math::IsFinite(size));
    ASSERT_FALSE(art.shapes.empty());
    for (std::size_t i = 0; i < art.shapes.size(); ++i) {
        const Shape& s = art.shapes[i];
        SCOPED_TRACE(::testing::Message() << "shape " << i);
        EXPECT_TRUE(math::IsFinite(s.center) && math::IsFinite(s.size) && math::IsFinite(s.degrees) && math::IsFinite(s.radius) &&
                    math::IsFinite(s.width));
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

// `narrowest` is the least share of the box the shapes span along either side: a picture that
// shares a square box with rounder ones (a long fish among round icons) fills it along its length only.
inline void ExpectFillsItsUnitBox(const Art& art, float narrowest = 0.8f) {
    // Strokes count with their full width on every side, so the box may look a little larger
    // than what is painted.
    const ArtBounds box = ShapeBoundsOf(art);
    for (const int axis : {0, 1}) {
        SCOPED_TRACE(axis == 0 ? "x" : "y");
        EXPECT_GE(box.min[axis], -0.6f);
        EXPECT_LE(box.max[axis], 0.6f);
        EXPECT_GE(box.max[axis] - box.min[axis], narrowest);
        EXPECT_LE(std::fabs(box.max[axis] + box.min[axis]), 0.2f) << "off centre";
    }
}

inline void ExpectPolygonsCutWhole(const Art& art, Vec2 size) {
    // A self-crossing or folded polygon, or one with a corner that is not a number, loses what
    // ear clipping cannot cut: its triangles then cover less than its area. Each is drawn alone,
    // the art's longer side 1000 pixels.
    const Vec2 pixels = size * (1000.0f / std::max(size.x, size.y));
    DrawList list;
    DrawListBuilder builder(list);
    for (std::size_t i = 0; i < art.shapes.size(); ++i) {
        const Shape& s = art.shapes[i];
        if (s.kind != Shape::Kind::Polygon) continue;
        builder.Begin(1400, 1400, Color::Hex(0x000000));
        builder.AddScreenArt(Art{"one", {s}}, {{700.0f, 700.0f}, 0.0f, pixels});
        std::vector<Vec2> ring;
        for (const Vec2 p : s.points) ring.push_back(p * pixels);
        const double area = PolygonArea(ring);
        EXPECT_NEAR(TotalArea(list), area, 0.002 * area + 1.0) << "shape " << i;
    }
}

inline void ExpectNamesOfTheirOwn(const std::vector<art_kit::SizedArt>& pictures) {
    std::set<std::string> names;
    for (const art_kit::SizedArt& each : pictures) {
        ASSERT_NE(each.art, nullptr);
        EXPECT_FALSE(each.art->name.empty());
        EXPECT_TRUE(names.insert(each.art->name).second) << each.art->name;
    }
}

}  // namespace ruvo::testing
