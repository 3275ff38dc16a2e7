// Readings of a scene's draw list by colour: which colours were painted in which order, and
// where each one landed. Scene tests give every sprite, line, clear and image its own colour.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Art.h"
#include "platform/render/DrawList.h"
#include "tests/platform/render/DrawListChecks.h"

namespace ruvo::testing {

/// An art that fills its whole unit box with white, so a tint gives its colour.
inline const Art kSquare{"square", {art::Rect({0.0f, 0.0f}, {1.0f, 1.0f}, Color::White())}};
/// White in the bottom-left quarter of the box only: shows where mirroring and turns put it.
inline const Art kCorner{"corner", {art::Rect({-0.25f, -0.25f}, {0.5f, 0.5f}, Color::White())}};

/// The colours of the triangles, in painting order, each run of one colour once.
inline std::vector<Rgba8> ColourRuns(const DrawList& list) {
    std::vector<Rgba8> runs;
    for (std::size_t i = 0; i < list.vertices.size(); i += 3)
        if (runs.empty() || !(runs.back() == list.vertices[i].color)) runs.push_back(list.vertices[i].color);
    return runs;
}

/// The box around every vertex of that colour (an inverted box when there are none).
inline PixelBox BoundsOf(const DrawList& list, Rgba8 color) {
    PixelBox box;
    for (const DrawVertex& v : list.vertices) {
        if (!(v.color == color)) continue;
        box.left = std::min(box.left, v.x);
        box.right = std::max(box.right, v.x);
        box.top = std::min(box.top, v.y);
        box.bottom = std::max(box.bottom, v.y);
    }
    return box;
}

/// The area of the triangles of that colour.
inline double AreaOf(const DrawList& list, Rgba8 color) {
    double total = 0.0;
    for (std::size_t i = 0; i + 2 < list.vertices.size(); i += 3)
        if (list.vertices[i].color == color)
            total += TriangleArea(list.vertices[i], list.vertices[i + 1], list.vertices[i + 2]);
    return total;
}

/// Expects `box` to be the given pixel box, within a thousandth of a pixel.
inline void ExpectBox(const PixelBox& box, float left, float top, float right, float bottom, const char* what) {
    EXPECT_NEAR(box.left, left, 1e-3f) << what;
    EXPECT_NEAR(box.top, top, 1e-3f) << what;
    EXPECT_NEAR(box.right, right, 1e-3f) << what;
    EXPECT_NEAR(box.bottom, bottom, 1e-3f) << what;
}

}  // namespace ruvo::testing
