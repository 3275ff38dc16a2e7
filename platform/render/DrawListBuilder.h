// DrawListBuilder: turns placed art, line strips and screen-space (UI) pieces into the frame's
// draw list, in the order they are added.
//
// World items go through the current camera: the camera's centre lands in the middle of its
// viewport, y up in the world becomes y down on the screen, and `worldHeight` world units fill
// the viewport from bottom to top. Nothing a camera draws lies outside its viewport: triangles
// are clipped to it; texts wholly outside it are dropped, and the others carry it as their clip
// box. Screen-space items use pixels (y down) and are clipped to the screen.
//
// Curves are cut into segments by their size on screen (8 to 64 per full ellipse), concave
// polygons are triangulated by ear clipping, strokes become quads with mitred (or, at sharp
// turns, bevelled) joins. Bad input draws nothing and never fails: a non-finite value, a
// transparent colour, a shape or text reaching beyond kDrawReach (1e7) pixels (a scale of
// 1e30), a zero-sized screen or camera, a polygon of more than kMaxPolygonCorners corners, a
// text line of more than kMaxTextBytes bytes or outside 1 to kMaxTextHeight pixels tall.
// Whatever part of a degenerate polygon (self-touching, zero area) cannot be triangulated is
// left out. Texts are culled with a generous estimate of their width (kTextWidthPerByte), so a
// line partly in view is kept.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Art.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace ruvo {

namespace render_detail {
struct Affine;
struct PixelRect;
class TriangleSink;
struct Scratch;
class PolygonCuts;
}  // namespace render_detail

/// A normalised rectangle of the screen: x and y from its bottom-left corner, 0..1.
struct Viewport {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

/// A 2D view of the world.
struct Camera2D {
    /// The world point shown in the middle of the viewport.
    Vec2 center{0.0f};
    /// World units shown from the bottom to the top of the viewport; 10 by default.
    float worldHeight = 10.0f;
    Viewport viewport;
};

/// Where an art goes: its unit box is stretched to `size` (a negative size mirrors it), turned
/// by `degrees` counter-clockwise about its middle and put with its middle at `position`. World
/// units for AddArt; pixels (y down, the turn still counter-clockwise as seen) for AddScreenArt.
struct Placement {
    Vec2 position{0.0f};
    float degrees = 0.0f;
    Vec2 size{1.0f};
};

/// The pixel at which `camera` shows `world` on a screen of `screen` pixels.
Vec2 WorldToScreen(const Camera2D& camera, Vec2 screen, Vec2 world);
/// The world point `camera` shows at `pixel` (a click); the inverse of WorldToScreen.
Vec2 ScreenToWorld(const Camera2D& camera, Vec2 screen, Vec2 pixel);

class DrawListBuilder {
public:
    /// Polygons with more corners are dropped: ear clipping costs grow with the square.
    static constexpr int kMaxPolygonCorners = 256;

    /// Builds into `list`, which must outlive the builder.
    explicit DrawListBuilder(DrawList& list);
    ~DrawListBuilder();
    DrawListBuilder(const DrawListBuilder&) = delete;
    DrawListBuilder& operator=(const DrawListBuilder&) = delete;

    /// Starts a frame: empties the list and sets the screen size and clear colour. A screen
    /// of zero (or negative) size takes no items.
    void Begin(int screenWidth, int screenHeight, Color clear);
    /// The camera for the world items added from now on.
    void SetCamera(const Camera2D& camera);

    /// Draws `art` placed in the world, each shape's colour multiplied by `tint`.
    void AddArt(const Art& art, const Placement& placement, Color tint = Color::White());
    /// A line through world points, `width` world units wide; `closed` joins the ends.
    void AddLineStrip(std::span<const Vec2> points, float width, Color color, bool closed = false);
    /// A text line at a world point, `height` world units tall.
    void AddText(std::string_view text, Vec2 position, float height, Color color,
                 TextAlign align = TextAlign::Center, bool bold = false);

    /// Draws `art` on the screen (Placement in pixels).
    void AddScreenArt(const Art& art, const Placement& placement, Color tint = Color::White());
    /// A filled rectangle: top-left corner and size in pixels.
    void AddScreenRect(Vec2 topLeft, Vec2 size, Color color);
    /// A text line on the screen, `height` pixels tall.
    void AddScreenText(std::string_view text, Vec2 position, float height, Color color,
                       TextAlign align = TextAlign::Left, bool bold = false);

private:
    // The current camera's map from camera-relative world units to pixels, and its clip box;
    // false when the screen or the camera cannot show anything.
    bool WorldTarget(render_detail::Affine& map, render_detail::PixelRect& clip) const;
    render_detail::PixelRect ScreenClip() const;
    void DrawArt(const Art& art, const render_detail::Affine& map, const render_detail::PixelRect& clip, Color tint);
    void OutlineOf(const Shape& shape, const render_detail::Affine& local, Vec2 half);
    void FillRing(render_detail::TriangleSink& sink, Rgba8 color);
    bool AllWithin() const;
    void EmitText(std::string_view text, Vec2 at, float height, Rgba8 color, TextAlign align, bool bold,
                  const render_detail::PixelRect& clip);

    DrawList& list_;
    Camera2D camera_;
    std::vector<Vec2> ring_;  // the outline being cut, in pixels
    std::unique_ptr<render_detail::Scratch> scratch_;
    std::unique_ptr<render_detail::PolygonCuts> cuts_;  // each polygon's cut, made once
};

}  // namespace ruvo
