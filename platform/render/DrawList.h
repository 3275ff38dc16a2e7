// DrawList: one frame's picture as a flat, ordered list — what a backend (or a host that draws
// for itself) paints, item by item, over the clear colour. Coordinates are screen pixels: x to
// the right, y down, the origin at the top-left corner of the screen.
//
// Only two kinds of item exist: runs of filled triangles and runs of text lines. Each item
// points into one of two flat arrays, so a C host can walk it with three pointers and counts.
// Items are painted in order; within an item, in array order. Colours are straight-alpha RGBA8,
// blended over what is already there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace ruvo {

/// Limits every draw list keeps. The builder never goes past them; a backend checks them again
/// and skips what does (a host may hand in a list it made itself).
///
/// Coordinates farther than this from the screen's origin, in pixels, are out of reach: the
/// builder drops items reaching there, a backend drops triangles with such a corner and texts
/// anchored there.
inline constexpr float kDrawReach = 1e7f;
/// Text lines of more bytes are not drawn.
inline constexpr std::size_t kMaxTextBytes = 1024;
/// Text lines taller than this many pixels (the font size) are not drawn.
inline constexpr float kMaxTextHeight = 512.0f;
/// The widest a drawn line can be, per byte of its UTF-8, as a share of its height: an upper
/// estimate for culling (DejaVu Sans's widest common letter, a bold W, is 1.10 em).
inline constexpr float kTextWidthPerByte = 1.2f;

/// Where a text line's x sits: its left end, its middle or its right end.
enum class TextAlign : std::uint8_t { Left, Center, Right };

/// One corner of a filled triangle. Three consecutive vertices make one triangle.
struct DrawVertex {
    float x = 0.0f, y = 0.0f;
    Rgba8 color;
};

/// The box of screen pixels a text line is cut to. One without area (right <= left or
/// bottom <= top, as in a zeroed structure) stands for the whole screen.
struct DrawClip {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

/// One line of UTF-8 text, upright.
struct DrawText {
    std::string text;
    /// x: the left end, middle or right end (per align); y: the vertical middle of the line.
    float x = 0.0f, y = 0.0f;
    /// The font size in pixels (the em height); a line is a little taller than this.
    float height = 0.0f;
    Rgba8 color;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    /// Nothing of the line is painted outside this box (the builder sets its camera's viewport).
    DrawClip clip;
};

struct DrawItem {
    enum class Kind : std::uint8_t { Triangles, Text };
    Kind kind = Kind::Triangles;
    /// Triangles: vertices[first, first + count), count a multiple of 3.
    /// Text: texts[first, first + count).
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct DrawList {
    /// The screen the list was built for, in pixels; 0 × 0 when the frame has no screen.
    int width = 0, height = 0;
    /// Fills the whole screen before the first item.
    Rgba8 clear;
    std::vector<DrawItem> items;
    std::vector<DrawVertex> vertices;
    std::vector<DrawText> texts;

    /// Empties the list for a new frame, keeping its storage.
    void Reset(int screenWidth, int screenHeight, Rgba8 clearColor);
    std::size_t TriangleCount() const { return vertices.size() / 3; }

    /// Appends, merging with the last item when it is of the same kind.
    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        if (items.empty() || items.back().kind != DrawItem::Kind::Triangles)
            items.push_back({DrawItem::Kind::Triangles, static_cast<std::uint32_t>(vertices.size()), 0});
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
        items.back().count += 3;
    }
    void AddText(DrawText text);
};

}  // namespace ruvo
