#include "platform/render/Tessellate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/EarClip.h"

namespace ruvo::render_detail {

namespace {

// Points closer than this (in pixels) count as one.
constexpr float kSamePointSq = 1e-6f;
// Below this doubled area (square pixels) a polygon has nothing to fill.
constexpr float kNoArea = 1e-6f;
// A corner whose turn is below this share of its sides' squared lengths is straight.
constexpr float kFlat = 1e-5f;

float Cross(Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; }
// Twice the signed area of (a, b, c).
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a); }

// Drops each point that repeats the one before it (and, for a ring, a last point that repeats
// the first).
void DropRepeats(std::vector<Vec2>& points, bool ring) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        if (kept > 0) {
            const Vec2 d = p - points[kept - 1];
            if (glm::dot(d, d) <= kSamePointSq) continue;
        }
        points[kept++] = p;
    }
    points.resize(kept);
    while (ring && points.size() > 1) {
        const Vec2 d = points.back() - points.front();
        if (glm::dot(d, d) > kSamePointSq) break;
        points.pop_back();
    }
}

// Inside or on the border of the triangle (a, b, c) whose turn has the sign of `s`.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float s) {
    return Turn(a, b, p) * s >= 0.0f && Turn(b, c, p) * s >= 0.0f && Turn(c, a, p) * s >= 0.0f;
}

}  // namespace

Affine Affine::Translate(Vec2 offset) { return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y}; }

Affine Affine::Rotate(float degrees) {
    const float radians = degrees * math::kDegToRad;
    // Most shapes are not turned: cos(±0) is 1 and sin(±0) is ±0, without the calls.
    if (radians == 0.0f) return {1.0f, radians, -radians, 1.0f, 0.0f, 0.0f};
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Affine Affine::Scale(Vec2 factors) { return {factors.x, 0.0f, 0.0f, factors.y, 0.0f, 0.0f}; }

Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b,  m.b * n.a + m.d * n.b,         m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d,  m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

// Cuts the triangle down to the clip box, one side of the box at a time, and fans the rest.
void TriangleSink::AddClipped(Vec2 a, Vec2 b, Vec2 c, Rgba8 color) {
    // Exactly, a triangle cut by four sides has at most seven corners; rounding can bend the
    // cut outline a little and add one or two. The array leaves room for that, and a corner
    // beyond it is left out rather than written past the end.
    constexpr int kMostCorners = 16;
    std::array<Vec2, kMostCorners> first{a, b, c}, second{};
    Vec2* poly = first.data();
    Vec2* next = second.data();
    int count = 3;
    // One side of the box: keeps the part whose `axis` coordinate is at least (keepAbove) or at
    // most `bound`. A side all corners are within leaves them as they are.
    const auto clipSide = [&](int axis, float bound, bool keepAbove) {
        const auto inside = [&](Vec2 p) { return keepAbove ? p[axis] >= bound : p[axis] <= bound; };
        if (std::all_of(poly, poly + count, inside)) return;
        int out = 0;
        for (int i = 0; i < count; ++i) {
            const Vec2 p = poly[i];
            const Vec2 q = poly[i + 1 < count ? i + 1 : 0];
            const bool pIn = inside(p), qIn = inside(q);
            if (pIn && out < kMostCorners) next[out++] = p;
            if (pIn != qIn && out < kMostCorners) {
                const float t = (bound - p[axis]) / (q[axis] - p[axis]);
                Vec2 cut = p + (q - p) * t;
                cut[axis] = bound;
                next[out++] = cut;
            }
        }
        std::swap(poly, next);
        count = out;
    };
    clipSide(0, clip_.left, true);
    if (count >= 3) clipSide(0, clip_.right, false);
    if (count >= 3) clipSide(1, clip_.top, true);
    if (count >= 3) clipSide(1, clip_.bottom, false);
    for (int i = 1; i + 1 < count; ++i) {
        const Vec2 p = poly[0], q = poly[i], r = poly[i + 1];
        if (std::fabs(Turn(p, q, r)) > 0.0f)
            list_.AddTriangle({p.x, p.y, color}, {q.x, q.y, color}, {r.x, r.y, color});
    }
}

std::span<const Vec2> Scratch::RoundCorners(int perCorner) {
    std::vector<Vec2>& points = roundCorners[perCorner];
    if (points.empty()) {
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= perCorner; ++i) {
                const float t = 0.5f * math::kPi * (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(perCorner));
                points.emplace_back(std::cos(t), std::sin(t));
            }
        }
    }
    return points;
}

Vec2 Scratch::SegmentTurn(int segments) {
    Vec2& turn = segmentTurns[segments];
    if (turn == Vec2(0.0f)) {
        const float step = 2.0f * math::kPi / static_cast<float>(segments);
        turn = {std::cos(step), std::sin(step)};
    }
    return turn;
}

int EllipseSegments(float radiusPixels) {
    constexpr int kFewest = 8, kMost = 64;
    constexpr float kStray = 0.5f;  // pixels between the outline and the true curve
    if (!(radiusPixels > kStray)) return kFewest;
    // A chord of angle 2π/n strays r·(1 − cos(π/n)) from its arc.
    const float perSegment = std::acos(1.0f - kStray / radiusPixels);
    const float wanted = std::ceil(math::kPi / perSegment);
    if (!(wanted < static_cast<float>(kMost))) return kMost;
    return std::max(kFewest, static_cast<int>(wanted));
}

void FillConvex(TriangleSink& sink, std::span<const Vec2> ring, Rgba8 color) {
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) sink.Add(ring[0], ring[i], ring[i + 1], color);
}

namespace {

// A ring of pixels whose triangles go to a sink.
struct PixelRing {
    using Value = float;
    std::span<const Vec2> at;
    TriangleSink& sink;
    Rgba8 color;

    float Turn(int i, int j, int k) const { return render_detail::Turn(at[Index(i)], at[Index(j)], at[Index(k)]); }
    bool Convex(int n, float s) const {
        bool convex = true;
        for (int i = 0; i < n && convex; ++i) convex = Turn((i + n - 1) % n, i, (i + 1) % n) * s >= 0.0f;
        return convex;
    }
    bool IsEar(int ia, int i, int ic, const std::vector<int>& next, float s) const {
        const Vec2 a = at[Index(ia)], b = at[Index(i)], c = at[Index(ic)];
        if (!(render_detail::Turn(a, b, c) * s > 0.0f)) return false;
        for (int j = next[Index(ic)]; j != ia; j = next[Index(j)]) {
            const Vec2 p = at[Index(j)];
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c, s)) return false;
        }
        return true;
    }
    void Emit(int i, int j, int k) const { sink.Add(at[Index(i)], at[Index(j)], at[Index(k)], color); }
    bool Flat(int i, int j, int k, float turn) const {
        const Vec2 a = at[Index(i)], b = at[Index(j)], c = at[Index(k)];
        const float reach = glm::dot(b - a, b - a) + glm::dot(c - b, c - b);
        return std::fabs(turn) <= kFlat * reach + kNoArea;
    }
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

}  // namespace

void FillPolygon(TriangleSink& sink, std::vector<Vec2>& ring, Rgba8 color, Scratch& scratch) {
    DropRepeats(ring, true);
    const int n = static_cast<int>(ring.size());
    if (n < 3) return;
    for (const Vec2& p : ring)
        if (!math::IsFinite(p)) return;

    double doubled = 0.0;  // summed in double: long thin outlines lose their area in float
    for (int i = 0; i < n; ++i) doubled += static_cast<double>(Cross(ring[i], ring[(i + 1) % n]));
    if (!(std::fabs(doubled) > static_cast<double>(kNoArea))) return;
    PixelRing pixels{ring, sink, color};
    CutIntoEars(pixels, n, doubled > 0.0 ? 1.0f : -1.0f, scratch.prev, scratch.next);
}

void Stroke(TriangleSink& sink, std::vector<Vec2>& points, float halfWidth, bool closed, Rgba8 color,
            Scratch& scratch) {
    if (!(halfWidth > 0.0f)) return;
    DropRepeats(points, closed);
    const std::size_t n = points.size();
    if (n < 2) return;
    if (n == 2) closed = false;  // a ring of two points is one segment
    const std::size_t segments = closed ? n : n - 1;

    auto& normals = scratch.normals;
    normals.resize(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 d = glm::normalize(points[(i + 1) % n] - points[i]);
        normals[i] = {-d.y, d.x};
    }
    // Each point's corners where the segment before it ends (in) and the next one starts (out).
    auto& inL = scratch.inLeft;
    auto& inR = scratch.inRight;
    auto& outL = scratch.outLeft;
    auto& outR = scratch.outRight;
    inL.resize(n);
    inR.resize(n);
    outL.resize(n);
    outR.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        const Vec2 p = points[j];
        const bool hasBefore = closed || j > 0, hasAfter = closed || j + 1 < n;
        const Vec2 before = hasBefore ? normals[(j + segments - 1) % segments] : normals[j];
        const Vec2 after = hasAfter ? normals[j] : before;
        inL[j] = p + before * halfWidth;
        inR[j] = p - before * halfWidth;
        outL[j] = p + after * halfWidth;
        outR[j] = p - after * halfWidth;
        if (!hasBefore || !hasAfter) continue;
        const Vec2 sum = before + after;
        const float halfCos = glm::length(sum) * 0.5f;  // cosine of half the turn
        if (halfCos >= 0.5f) {  // a turn of at most 120°: mitre, the corner at most 2 half-widths out
            const Vec2 offset = sum * (halfWidth / (2.0f * halfCos * halfCos));
            inL[j] = outL[j] = p + offset;
            inR[j] = outR[j] = p - offset;
        } else if (Cross(Vec2(before.y, -before.x), Vec2(after.y, -after.x)) > 0.0f) {
            sink.Add(p, inR[j], outR[j], color);  // turning towards the left side: bevel the right
        } else {
            sink.Add(p, inL[j], outL[j], color);
        }
    }
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t k = (i + 1) % n;
        sink.Add(outL[i], outR[i], inR[k], color);
        sink.Add(outL[i], inR[k], inL[k], color);
    }
}

}  // namespace ruvo::render_detail
