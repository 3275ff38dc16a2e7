#include "platform/render/PolygonCut.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/render/Art.h"
#include "platform/render/EarClip.h"

namespace ruvo::render_detail {

namespace {

using DVec2 = glm::dvec2;

// The rounding of one float operation.
constexpr double kFloatStep = 0x1p-24;
// Screen cuts take points closer than this many pixels as one (Tessellate.cpp's kSamePointSq).
constexpr double kSamePoint = 1e-3;
// Screen cuts see no area below this many doubled square pixels (Tessellate.cpp's kNoArea).
constexpr double kNoArea = 1e-6;

double Cross(DVec2 u, DVec2 v) { return u.x * v.y - u.y * v.x; }

// A decision and how far it is from a tie: for a single turn, its size over the perimeter of
// its triangle; for several joined by "and", the least of them when all hold, else the most
// of those that fail (any one failing surely decides).
struct Decision {
    bool holds = true;
    double margin = std::numeric_limits<double>::infinity();

    void And(const Decision& d) {
        if (holds && d.holds) {
            margin = std::min(margin, d.margin);
        } else if (holds) {
            *this = d;
        } else if (!d.holds) {
            margin = std::max(margin, d.margin);
        }
    }
    Decision Not() const { return {!holds, margin}; }
};

// A ring of art corners, in double, that keeps the closest call of every decision the ear
// clipping takes. Each decision is judged whole — every term of it weighed, as the screen cut
// may meet them in another order — and gives the same answer as the screen cut's.
struct ArtRing {
    using Value = double;
    std::span<const DVec2> at;
    std::span<const int> original;  // each kept corner's index among the art's corners
    PolygonCut& cut;

    double Turn(int i, int j, int k) const {
        const double turn = Cross(At(j) - At(i), At(k) - At(i));
        Take({true, Distance(turn, i, j, k)});
        return turn;
    }
    bool Convex(int n, double s) const {
        Decision convex;
        for (int i = 0; i < n; ++i) convex.And(Sign((i + n - 1) % n, i, (i + 1) % n, s, true));
        return Take(convex);
    }
    bool IsEar(int ia, int i, int ic, const std::vector<int>& next, double s) const {
        Decision ear = Sign(ia, i, ic, s, false);
        for (int j = next[static_cast<std::size_t>(ic)]; j != ia; j = next[static_cast<std::size_t>(j)]) {
            if (At(j) == At(ia) || At(j) == At(i) || At(j) == At(ic)) continue;
            Decision inside = Sign(ia, i, j, s, true);
            inside.And(Sign(i, ic, j, s, true));
            inside.And(Sign(ic, ia, j, s, true));
            ear.And(inside.Not());
        }
        return Take(ear);
    }
    void Emit(int i, int j, int k) const {
        for (const int corner : {i, j, k}) cut.triangles.push_back(static_cast<std::uint16_t>(original[static_cast<std::size_t>(corner)]));
    }
    // The rest is degenerate: how the screen cut goes on depends on pixel sizes.
    bool Flat(int, int, int, double) const {
        cut.reusable = false;
        return false;
    }

    DVec2 At(int i) const { return at[static_cast<std::size_t>(i)]; }
    double Distance(double turn, int i, int j, int k) const {
        const double perimeter = glm::length(At(j) - At(i)) + glm::length(At(k) - At(j)) + glm::length(At(i) - At(k));
        return perimeter > 0.0 ? std::fabs(turn) / perimeter : 0.0;
    }
    // Whether (i, j, k) turns the way of `s`: strictly, or with a straight line allowed.
    Decision Sign(int i, int j, int k, double s, bool orStraight) const {
        const double turn = Cross(At(j) - At(i), At(k) - At(i));
        return {orStraight ? turn * s >= 0.0 : turn * s > 0.0, Distance(turn, i, j, k)};
    }
    bool Take(const Decision& d) const {
        cut.margin = std::min(cut.margin, d.margin);
        return d.holds;
    }
};

}  // namespace

PolygonCut CutPolygon(std::span<const Vec2> corners) {
    PolygonCut cut;
    cut.corners.assign(corners.begin(), corners.end());
    // Exact repeats go, as on screen; any other two corners must stay apart there.
    std::vector<DVec2> kept;
    std::vector<int> original;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const DVec2 p(corners[i]);
        if (!kept.empty() && p == kept.back()) continue;
        kept.push_back(p);
        original.push_back(static_cast<int>(i));
    }
    while (kept.size() > 1 && kept.back() == kept.front()) {
        kept.pop_back();
        original.pop_back();
    }
    const int n = static_cast<int>(kept.size());
    if (n < 3) return cut;

    cut.shortestGap = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const DVec2 p = kept[static_cast<std::size_t>(i)];
        cut.reachX = std::max(cut.reachX, std::fabs(p.x));
        cut.reachY = std::max(cut.reachY, std::fabs(p.y));
        cut.doubledArea += Cross(p, kept[static_cast<std::size_t>((i + 1) % n)]);
        for (int j = i + 1; j < n; ++j) {
            const double apart = glm::length(p - kept[static_cast<std::size_t>(j)]);
            cut.span = std::max(cut.span, apart);
            if (apart > 0.0) cut.shortestGap = std::min(cut.shortestGap, apart);
        }
    }
    if (cut.doubledArea == 0.0) return cut;

    cut.reusable = true;
    cut.margin = std::numeric_limits<double>::infinity();
    ArtRing ring{kept, original, cut};
    std::vector<int> prev, next;
    CutIntoEars(ring, n, cut.doubledArea > 0.0 ? 1.0 : -1.0, prev, next);
    // A simple ring is cut into n - 2 triangles; fewer means a degenerate rest was given up.
    if (cut.triangles.size() != 3 * static_cast<std::size_t>(n - 2) || !(cut.margin > 0.0)) cut.reusable = false;
    return cut;
}

// Placed in float, each corner lands within `slack` pixels of its true place (three roundings
// of terms of at most `reach` per coordinate). A turn on screen is then det × the art's turn,
// give or take 2·slack·(its perimeter) + 4·slack² for the corners' rounding and 5·float
// step·(the product of its sides) for its own; a decision stands while that, with a quarter
// more for what the bound leaves out, stays below det × its distance from a tie. Distinct
// corners must stay apart (so repeats and same points are judged alike), and the area's
// rounding (16·float step·reach² a corner) clear of nothing.
bool CutsAlikeUnder(const PolygonCut& cut, const Affine& map) {
    if (!cut.reusable) return false;
    const double a = map.a, b = map.b, c = map.c, d = map.d;
    const double det = std::fabs(a * d - b * c);
    const double squares = a * a + b * b + c * c + d * d;
    const double stretch = std::sqrt(0.5 * (squares + std::sqrt(std::max(squares * squares - 4.0 * det * det, 0.0))));
    if (!(det > 0.0) || !std::isfinite(det) || !std::isfinite(stretch)) return false;
    const double reachX = std::fabs(a) * cut.reachX + std::fabs(c) * cut.reachY + std::fabs(double{map.tx});
    const double reachY = std::fabs(b) * cut.reachX + std::fabs(d) * cut.reachY + std::fabs(double{map.ty});
    const double reach = std::max(reachX, reachY);
    const double slack = 3.0 * kFloatStep * std::hypot(reachX, reachY);
    const double gap = det / stretch * cut.shortestGap;  // at most the shortest distance on screen
    const double turnRounding = 2.0 * slack * stretch + 2.5 * kFloatStep * stretch * stretch * cut.span +
                                2.0 * slack * slack / cut.shortestGap;
    const double areaRounding = 16.0 * static_cast<double>(cut.corners.size()) * kFloatStep * reach * reach;
    return gap >= 100.0 * slack && gap >= 4.0 * kSamePoint && det * cut.margin >= 1.25 * turnRounding &&
           det * std::fabs(cut.doubledArea) >= kNoArea + 1.25 * areaRounding;
}

const PolygonCut& PolygonCuts::For(const Shape& polygon) {
    const auto found = cuts_.find(&polygon);
    if (found != cuts_.end()) {
        const std::vector<Vec2>& was = found->second.corners;
        if (was.size() == polygon.points.size() &&
            (was.empty() || std::memcmp(was.data(), polygon.points.data(), was.size() * sizeof(Vec2)) == 0))
            return found->second;
        found->second = CutPolygon(polygon.points);
        return found->second;
    }
    if (cuts_.size() >= kMostKept) cuts_.clear();
    return cuts_.emplace(&polygon, CutPolygon(polygon.points)).first->second;
}

}  // namespace ruvo::render_detail
