#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PolygonCut.h"
#include "platform/render/Tessellate.h"

namespace ruvo {

using render_detail::Affine;
using render_detail::PixelRect;
using render_detail::TriangleSink;

namespace {

// Text lines below this pixel height are dropped: too small to read. (Those above
// kMaxTextHeight are dropped too.)
constexpr float kSmallestText = 1.0f;

bool Within(Vec2 p) { return std::fabs(p.x) <= kDrawReach && std::fabs(p.y) <= kDrawReach; }  // NaN: false

// The box around some points; one non-finite point spoils it (glm::min and max would pass over
// a NaN without a trace).
struct Box {
    Vec2 lo{INFINITY}, hi{-INFINITY};
    bool finite = true;
    void Take(Vec2 p) {
        finite = finite && math::IsFinite(p);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Every point finite and within reach (false for no points).
    bool WithinReach() const { return finite && Within(lo) && Within(hi); }
    // Overlapping the clip box.
    bool Meets(const PixelRect& clip) const {
        return hi.x > clip.left && lo.x < clip.right && hi.y > clip.top && lo.y < clip.bottom;
    }
    bool Shows(const PixelRect& clip) const { return WithinReach() && Meets(clip); }
};

// The viewport of `camera` on the screen, in pixels (y down), not yet cut to the screen.
PixelRect ViewportPixels(const Camera2D& camera, Vec2 screen) {
    const Viewport& v = camera.viewport;
    const float top = (1.0f - v.y - v.height) * screen.y;
    return {v.x * screen.x, top, (v.x + v.width) * screen.x, top + v.height * screen.y};
}

// Camera-relative world coordinates to pixels: scale, flip y, move to the viewport's middle.
Affine CameraMap(const Camera2D& camera, Vec2 screen) {
    const PixelRect v = ViewportPixels(camera, screen);
    const float perUnit = (v.bottom - v.top) / camera.worldHeight;
    return {perUnit, 0.0f, 0.0f, -perUnit, 0.5f * (v.left + v.right), 0.5f * (v.top + v.bottom)};
}

// The transform of a placement in its own space (before any camera or screen flip).
Affine PlacementMap(const Placement& p, Vec2 origin) {
    return Affine::Translate(p.position - origin) * Affine::Rotate(p.degrees) * Affine::Scale(p.size);
}

bool Sane(const Placement& p) { return math::IsFinite(p.position) && math::IsFinite(p.degrees) && math::IsFinite(p.size); }

// How much a map stretches lengths, on average over directions (the root of its area scale).
float LengthScale(const Affine& m) { return std::sqrt(std::fabs(m.Determinant())); }

}  // namespace

Vec2 WorldToScreen(const Camera2D& camera, Vec2 screen, Vec2 world) {
    return CameraMap(camera, screen)(world - camera.center);
}

Vec2 ScreenToWorld(const Camera2D& camera, Vec2 screen, Vec2 pixel) {
    const Affine m = CameraMap(camera, screen);
    return camera.center + Vec2((pixel.x - m.tx) / m.a, (pixel.y - m.ty) / m.d);
}

DrawListBuilder::DrawListBuilder(DrawList& list)
    : list_(list), scratch_(std::make_unique<render_detail::Scratch>()), cuts_(std::make_unique<render_detail::PolygonCuts>()) {}

DrawListBuilder::~DrawListBuilder() = default;

void DrawListBuilder::Begin(int screenWidth, int screenHeight, Color clear) {
    list_.Reset(screenWidth, screenHeight, ToRgba8(clear));
}

void DrawListBuilder::SetCamera(const Camera2D& camera) { camera_ = camera; }

bool DrawListBuilder::WorldTarget(Affine& map, PixelRect& clip) const {
    const Vec2 screen(static_cast<float>(list_.width), static_cast<float>(list_.height));
    if (list_.width <= 0) return false;
    const Viewport& v = camera_.viewport;
    if (!math::IsFinite(camera_.center) || !(camera_.worldHeight > 0.0f) || !math::IsFinite(camera_.worldHeight) ||
        !math::IsFinite(v.x) || !math::IsFinite(v.y) || !(v.width > 0.0f) || !(v.height > 0.0f) || !math::IsFinite(v.width) ||
        !math::IsFinite(v.height))
        return false;
    map = CameraMap(camera_, screen);
    if (!math::IsFinite(map.a) || !(map.a > 0.0f)) return false;
    const PixelRect view = ViewportPixels(camera_, screen);
    clip = {std::max(view.left, 0.0f), std::max(view.top, 0.0f), std::min(view.right, screen.x),
            std::min(view.bottom, screen.y)};
    return !clip.Empty();
}

PixelRect DrawListBuilder::ScreenClip() const {
    return {0.0f, 0.0f, static_cast<float>(list_.width), static_cast<float>(list_.height)};
}

void DrawListBuilder::AddArt(const Art& art, const Placement& placement, Color tint) {
    Affine camera;
    PixelRect clip;
    if (!Sane(placement) || !WorldTarget(camera, clip)) return;
    DrawArt(art, camera * PlacementMap(placement, camera_.center), clip, tint);
}

void DrawListBuilder::AddScreenArt(const Art& art, const Placement& placement, Color tint) {
    if (list_.width <= 0 || !Sane(placement)) return;
    // The art's y is up; the screen's is down.
    const Affine flip = Affine::Translate(placement.position) * Affine::Scale({1.0f, -1.0f});
    Placement own = placement;
    own.position = Vec2(0.0f);
    DrawArt(art, flip * PlacementMap(own, Vec2(0.0f)), ScreenClip(), tint);
}

void DrawListBuilder::AddLineStrip(std::span<const Vec2> points, float width, Color color, bool closed) {
    Affine camera;
    PixelRect clip;
    const Rgba8 rgba = ToRgba8(color);
    if (rgba.a == 0 || !math::IsFinite(width) || !WorldTarget(camera, clip)) return;
    const float half = 0.5f * std::fabs(width) * camera.a;
    ring_.clear();
    Box box;
    for (const Vec2& p : points) {
        ring_.push_back(camera(p - camera_.center));
        box.Take(ring_.back() - Vec2(2.0f * half));
        box.Take(ring_.back() + Vec2(2.0f * half));
    }
    if (ring_.empty() || !box.Shows(clip)) return;
    TriangleSink sink(list_, clip);
    render_detail::Stroke(sink, ring_, half, closed, rgba, *scratch_);
}

void DrawListBuilder::AddText(std::string_view text, Vec2 position, float height, Color color, TextAlign align,
                              bool bold) {
    Affine camera;
    PixelRect clip;
    if (!WorldTarget(camera, clip)) return;
    EmitText(text, camera(position - camera_.center), height * camera.a, ToRgba8(color), align, bold, clip);
}

void DrawListBuilder::AddScreenRect(Vec2 topLeft, Vec2 size, Color color) {
    const Rgba8 rgba = ToRgba8(color);
    if (list_.width <= 0 || rgba.a == 0) return;
    const Vec2 a = topLeft, b = topLeft + Vec2(size.x, 0.0f), c = topLeft + size, d = topLeft + Vec2(0.0f, size.y);
    if (!Within(a) || !Within(c)) return;
    TriangleSink sink(list_, ScreenClip());
    sink.Add(a, b, c, rgba);
    sink.Add(a, c, d, rgba);
}

void DrawListBuilder::AddScreenText(std::string_view text, Vec2 position, float height, Color color,
                                    TextAlign align, bool bold) {
    if (list_.width <= 0) return;
    EmitText(text, position, height, ToRgba8(color), align, bold, ScreenClip());
}

void DrawListBuilder::EmitText(std::string_view text, Vec2 at, float height, Rgba8 color, TextAlign align, bool bold,
                               const PixelRect& clip) {
    if (text.empty() || text.size() > kMaxTextBytes || color.a == 0 ||
        !(height >= kSmallestText && height <= kMaxTextHeight) || !Within(at))
        return;
    const float width = kTextWidthPerByte * height * static_cast<float>(text.size());
    const float left = align == TextAlign::Left ? at.x : (align == TextAlign::Center ? at.x - 0.5f * width : at.x - width);
    Box box;
    box.Take({left, at.y - 0.6f * height});
    box.Take({left + width, at.y + 0.6f * height});
    if (!box.Shows(clip)) return;
    list_.AddText({std::string(text), at.x, at.y, height, color, align, bold, {clip.left, clip.top, clip.right, clip.bottom}});
}

void DrawListBuilder::DrawArt(const Art& art, const Affine& map, const PixelRect& clip, Color tint) {
    if (art.shapes.empty()) return;
    // Skip the whole art when its box, placed, misses the clip box, or when its shapes reach
    // absurdly far. Labels count for the first (they may stick out of the art) but not for the
    // second: a long label's estimated width must not drop the rest; each label is checked on
    // its own.
    const auto placed = [&](const ArtBounds& bounds) {
        Box box;
        for (const Vec2 corner : {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)})
            box.Take(map(corner));
        return box;
    };
    const ArtBoxes boxes = BoxesOf(art);
    if (!placed(boxes.shapes).WithinReach() || !placed(boxes.withLabels).Meets(clip)) return;

    TriangleSink sink(list_, clip);
    const float lengthScale = LengthScale(map);
    for (const Shape& shape : art.shapes) {
        const Rgba8 color = ToRgba8(shape.color * tint);
        if (color.a == 0) continue;
        ring_.clear();
        switch (shape.kind) {
            case Shape::Kind::Rect:
            case Shape::Kind::RoundedRect:
            case Shape::Kind::Ellipse: {
                if (!math::IsFinite(shape.center) || !math::IsFinite(shape.size) || !math::IsFinite(shape.degrees) || !math::IsFinite(shape.radius))
                    break;
                const Affine local = map * Affine::Translate(shape.center) * Affine::Rotate(shape.degrees);
                const Vec2 half = glm::abs(shape.size) * 0.5f;
                OutlineOf(shape, local, half);
                FillRing(sink, color);
                break;
            }
            case Shape::Kind::Polygon:
                if (shape.points.size() > static_cast<std::size_t>(kMaxPolygonCorners)) break;
                for (const Vec2& p : shape.points) ring_.push_back(map(p));
                if (!AllWithin()) break;
                // The cut made once in art units, where it is the one the screen would make.
                if (const render_detail::PolygonCut& cut = cuts_->For(shape); render_detail::CutsAlikeUnder(cut, map)) {
                    for (std::size_t i = 0; i + 2 < cut.triangles.size(); i += 3)
                        sink.Add(ring_[cut.triangles[i]], ring_[cut.triangles[i + 1]], ring_[cut.triangles[i + 2]], color);
                } else {
                    render_detail::FillPolygon(sink, ring_, color, *scratch_);
                }
                break;
            case Shape::Kind::Polyline:
                for (const Vec2& p : shape.points) ring_.push_back(map(p));
                if (AllWithin() && math::IsFinite(shape.width))
                    render_detail::Stroke(sink, ring_, 0.5f * std::fabs(shape.width) * lengthScale, shape.closed,
                                          color, *scratch_);
                break;
            case Shape::Kind::Label:
                EmitText(shape.text, map(shape.center), std::fabs(shape.height) * glm::length(map.Linear({0.0f, 1.0f})),
                         color, shape.align, shape.bold, clip);
                break;
        }
    }
}

// The outline of a box, rounded box or ellipse of half-size `half`, centred at the origin of
// `local`, into ring_.
void DrawListBuilder::OutlineOf(const Shape& shape, const Affine& local, Vec2 half) {
    if (shape.kind == Shape::Kind::Rect ||
        (shape.kind == Shape::Kind::RoundedRect && !(std::min({shape.radius, half.x, half.y}) > 0.0f))) {
        for (const Vec2 corner : {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(half.x, half.y), Vec2(-half.x, half.y)})
            ring_.push_back(local(corner));
        return;
    }
    if (shape.kind == Shape::Kind::Ellipse) {
        const float radius = std::max(glm::length(local.Linear({half.x, 0.0f})), glm::length(local.Linear({0.0f, half.y})));
        const int n = render_detail::EllipseSegments(radius);
        // Round the unit circle by repeated turns of one segment: two multiplications a point
        // instead of a sine and a cosine.
        const Vec2 turn = scratch_->SegmentTurn(n);
        const float cs = turn.x, sn = turn.y;
        Vec2 u(1.0f, 0.0f);
        for (int i = 0; i < n; ++i) {
            ring_.push_back(local(half * u));
            u = {u.x * cs - u.y * sn, u.x * sn + u.y * cs};
        }
        return;
    }
    // Rounded: a quarter circle at each corner, as finely cut as an ellipse of that radius.
    const float r = std::min({shape.radius, half.x, half.y});
    const int perCorner = std::clamp(render_detail::EllipseSegments(r * LengthScale(local)) / 4, 2, 16);
    const Vec2 centres[4] = {{half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r},
                             {half.x - r, -half.y + r}};
    const std::span<const Vec2> turns = scratch_->RoundCorners(perCorner);
    for (std::size_t k = 0; k < turns.size(); ++k) ring_.push_back(local(centres[k / (perCorner + 1)] + r * turns[k]));
}

void DrawListBuilder::FillRing(TriangleSink& sink, Rgba8 color) {
    if (AllWithin()) render_detail::FillConvex(sink, ring_, color);
}

bool DrawListBuilder::AllWithin() const {
    return std::all_of(ring_.begin(), ring_.end(), [](Vec2 p) { return Within(p); });
}

}  // namespace ruvo
