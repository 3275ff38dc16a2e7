// Private to the draw-list builder: the one ear clipping that both cuts polygons on screen and
// records a polygon's cut for reuse (PolygonCut.h). It works on corners by index, so the two can
// differ in their numbers (pixels in float, art units in double) and in what an emitted
// triangle becomes, but never in the steps taken.
#pragma once

#include <vector>

namespace ruvo::render_detail {

/// Cuts a simple ring of `n` corners (no repeats, |area| above nothing) whose area has the sign
/// of `s` into triangles. `Ring` gives:
///   Value                      the number type of its turns
///   Turn(i, j, k)              twice the signed area of corners (i, j, k)
///   Convex(n, s)               whether no corner turns against the ring
///   IsEar(a, i, c, next, s)    whether corner i, between a and c, turns the ring's way and its
///                              triangle holds no other corner (walking `next` from c's
///                              successor to a; corners on the same point as a, i or c do not
///                              count, as a self-touching ring repeats corners)
///   Emit(i, j, k)              takes a triangle
///   Flat(i, j, k, turn)        whether a corner adds no area (a spike or a straight run), for
///                              the degenerate rest
/// A convex ring becomes a fan from corner 0. Otherwise: ear clipping over a ring of links,
/// cutting off ears until three corners remain; a whole round without an ear drops one flat
/// corner, or gives up on the rest.
template <class Ring>
void CutIntoEars(Ring& ring, int n, typename Ring::Value s, std::vector<int>& prev, std::vector<int>& next) {
    using Value = typename Ring::Value;
    const Value zero(0);
    if (ring.Convex(n, s)) {
        for (int i = 1; i + 1 < n; ++i) ring.Emit(0, i, i + 1);
        return;
    }

    prev.resize(static_cast<std::size_t>(n));
    next.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        prev[static_cast<std::size_t>(i)] = (i + n - 1) % n;
        next[static_cast<std::size_t>(i)] = (i + 1) % n;
    }
    const auto before = [&](int i) { return prev[static_cast<std::size_t>(i)]; };
    const auto after = [&](int i) { return next[static_cast<std::size_t>(i)]; };
    const auto isEar = [&](int i) { return ring.IsEar(before(i), i, after(i), next, s); };
    const auto unlink = [&](int i) {
        const int ia = before(i), ic = after(i);
        next[static_cast<std::size_t>(ia)] = ic;
        prev[static_cast<std::size_t>(ic)] = ia;
    };

    int remaining = n, corner = 0, misses = 0;
    while (remaining > 3) {
        if (isEar(corner)) {
            ring.Emit(before(corner), corner, after(corner));
            const int following = after(corner);
            unlink(corner);
            --remaining;
            corner = following;
            misses = 0;
            continue;
        }
        corner = after(corner);
        if (++misses < remaining) continue;
        int flat = -1;
        for (int k = 0, i = corner; k < remaining && flat < 0; ++k, i = after(i)) {
            const Value turn = ring.Turn(before(i), i, after(i));
            if (!(turn * s > zero) && ring.Flat(before(i), i, after(i), turn)) flat = i;
        }
        if (flat < 0) return;
        corner = after(flat);
        unlink(flat);
        --remaining;
        misses = 0;
    }
    if (ring.Turn(before(corner), corner, after(corner)) * s > zero) ring.Emit(before(corner), corner, after(corner));
}

}  // namespace ruvo::render_detail
