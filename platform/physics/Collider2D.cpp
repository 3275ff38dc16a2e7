// The 2D colliders: their parameters and the Box2D shapes they are made of.
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ruvo {

using physics_detail::kMinExtent;
using physics_detail::ValidSize;
using physics_detail::WithinReach;
using physics_detail::ShapeList;

namespace {

// True for an empty list, so callers check the number of points separately.
bool AllFinite(std::span<const Vec2> points) {
    return std::all_of(points.begin(), points.end(), [](Vec2 p) { return math::IsFinite(p); });
}
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
// A circle has one radius and cannot become an ellipse, so the larger factor wins whatever its
// sign: a scale of (2, -3) gives 3.
float RadiusScale(Vec2 scale) { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 when the points are
// collinear. (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull, counter-clockwise, without repeated or collinear points (monotone chain).
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // The chain relies on this order: by x, then by y, so the first and last points are certain
    // corners.
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    // Room for both chains, each of which pushes a point at most once; k counts the entries in
    // use.
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    // The lower chain, left to right. Popping on 0 as well as on right turns removes middle and
    // repeated points: for (0,0), (1,0), (2,0) the last point pops (1,0).
    for (const Vec2 p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper chain runs back from the second-last point, as the last is already on the hull.
    // `lower` stops it from popping the finished lower chain, and i-- > 0 ends the unsigned count
    // at 0.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so that copy is cut. Points all on one
    // line leave two here, which UsablePolygon refuses.
    hull.resize(k - 1);
    return hull;
}

// A hull Box2D accepts as it is: 3 to 8 corners, none closer than its weld distance, and an
// area it can measure. The area is taken from the first corner, in double (summed around the
// origin it would be rounding noise once the corners are far out), and a sliver thinner than a
// ten-thousandth of its size is refused: Box2D measures it in float and would assert on it.
bool UsablePolygon(const std::vector<Vec2>& hull) {
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    double longest = 0.0;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        // The modulo includes the closing edge from the last corner to the first.
        const double edge = static_cast<double>(glm::length(hull[(i + 1) % hull.size()] - hull[i]));
        if (edge < static_cast<double>(kMinExtent)) return false;
        longest = std::max(longest, edge);
    }
    const auto x = [&](std::size_t i) { return static_cast<double>(hull[i].x) - static_cast<double>(hull[0].x); };
    const auto y = [&](std::size_t i) { return static_cast<double>(hull[i].y) - static_cast<double>(hull[0].y); };
    double area = 0.0;
    // A fan of triangles from corner 0, positive because the hull is counter-clockwise. A unit
    // square gives 0.5 + 0.5 = 1.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) area += 0.5 * (x(i) * y(i + 1) - y(i) * x(i + 1));
    const double kMinArea = static_cast<double>(kMinExtent) * static_cast<double>(kMinExtent);
    // The second limit grows with the shape: with a longest edge of 10 the area must exceed 0.01.
    return area > kMinArea && area > 1e-4 * longest * longest;
}

// A capsule's three shapes (or one circle) for a core segment of half length `halfCore` along
// `axis` through `center`.
void AddCapsule(ShapeList& out, Vec2 center, Vec2 axis, float halfCore, float radius) {
    b2CircleShape end;
    end.m_radius = radius;
    // A core this short would make a box too thin to use, so a single circle stands for the
    // capsule.
    if (halfCore * 2.0f < kMinExtent) {
        end.m_p = ToB2(center);
        out.circles.push_back(end);
        return;
    }
    b2PolygonShape box;
    // The axis is one of the unit axes, so testing x is enough to tell which half extent is the
    // core's.
    const Vec2 half = axis.x != 0.0f ? Vec2(halfCore, radius) : Vec2(radius, halfCore);
    box.SetAsBox(half.x, half.y, ToB2(center), 0.0f);
    out.polygons.push_back(box);
    // A round cap at each end of the core. For a vertical capsule of 1 by 3 the radius is 0.5 and
    // the half core 1: the caps sit 1 above and below the center, 3 from tip to tip.
    for (const float side : {-1.0f, 1.0f}) {
        end.m_p = ToB2(center + axis * (side * halfCore));
        out.circles.push_back(end);
    }
}

}  // namespace

// ---- Collider2D -----------------------------------------------------------------------------

Collider2D::~Collider2D() {
    // The world must not keep a pointer to a destroyed collider. OnDisable detaches too, so both
    // test world_ first.
    if (world_) world_->Detach(*this);
}

void Collider2D::OnEnable() { Physics::Of(engine()).world_->Attach(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->Detach(*this);
}

// Setters call this after storing their value. Without a world there is nobody to tell, and the
// value simply stays in its field.
void Collider2D::ShapeChanged() {
    if (world_) world_->ShapeChanged(*this);
}

void Collider2D::Refuse(const char* what) const {
    engine().log().Warning("physics: '{}': {} refused", Name(), what);
}

// The setters call this before they store anything, so a refused size leaves the old one in force.
bool Collider2D::CheckSize(float value, const char* what) const {
    if (ValidSize(value)) return true;
    Refuse(what);
    return false;
}

void Collider2D::SetOffset(Vec2 offset) {
    if (!math::IsFinite(offset)) return Refuse("non-finite offset");
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    // An unchanged flag returns early and spares the world a ShapeChanged; SetCategory and SetMask
    // report every call.
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetCategory(std::uint16_t category) {
    category_ = category;
    ShapeChanged();
}

void Collider2D::SetMask(std::uint16_t mask) {
    mask_ = mask;
    ShapeChanged();
}

bool Collider2D::SetMaterial(PhysicsMaterial2D material) {
    // Written as a negated range so that a NaN bounciness is refused as well.
    if (!ValidSize(material.friction) || !(material.bounciness >= 0.0f && material.bounciness <= 1.0f)) {
        Refuse("material");
        return false;
    }
    material_ = material;
    ShapeChanged();
    return true;
}

// ---- Circle ---------------------------------------------------------------------------------

CircleCollider2D::CircleCollider2D(float radius) : radius_(radius) { assert(ValidSize(radius) && "circle radius"); }

bool CircleCollider2D::SetRadius(float radius) {
    if (!CheckSize(radius, "circle radius")) return false;
    radius_ = radius;
    ShapeChanged();
    return true;
}

void CircleCollider2D::Describe(ShapeList& out, Vec2 scale) const {
    // The offset is scaled per axis and keeps the sign, so a negative scale mirrors it, while the
    // radius stays positive. With a scale of (2, -3), radius 0.5 becomes 1.5 and offset (1, 1)
    // becomes (2, -3).
    const float radius = radius_ * RadiusScale(scale);
    const Vec2 center = Offset() * scale;
    // Halved because the minimum applies to the diameter. Returning without a shape is how each
    // Describe answers a scale it cannot use; the stored settings stay, so a later scale may work.
    if (radius < kMinExtent * 0.5f || !WithinReach(radius) || !WithinReach(center)) return;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    out.circles.push_back(circle);
}

// ---- Box ------------------------------------------------------------------------------------

BoxCollider2D::BoxCollider2D(Vec2 size) : size_(size) {
    assert(ValidSize(size.x) && ValidSize(size.y) && "box size");
}

bool BoxCollider2D::SetSize(Vec2 size) {
    // Both sides are checked before either is stored, so the size never changes by half.
    if (!CheckSize(size.x, "box width") || !CheckSize(size.y, "box height")) return false;
    size_ = size;
    ShapeChanged();
    return true;
}

void BoxCollider2D::Describe(ShapeList& out, Vec2 scale) const {
    // A negative scale would give negative extents; a box is symmetric, so the absolute size
    // describes its mirror image too.
    const Vec2 size = glm::abs(size_ * scale);
    if (size.x < kMinExtent || size.y < kMinExtent || !WithinReach(size) || !WithinReach(Offset() * scale)) return;
    b2PolygonShape box;
    // SetAsBox takes half extents: a 4 by 2 box passes 2 and 1.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(Offset() * scale), 0.0f);
    out.polygons.push_back(box);
}

// ---- Capsule --------------------------------------------------------------------------------

CapsuleCollider2D::CapsuleCollider2D(Vec2 size, CapsuleDirection2D direction) : size_(size), direction_(direction) {
    assert(ValidSize(size.x) && ValidSize(size.y) && "capsule size");
}

bool CapsuleCollider2D::SetSize(Vec2 size) {
    if (!CheckSize(size.x, "capsule width") || !CheckSize(size.y, "capsule height")) return false;
    size_ = size;
    ShapeChanged();
    return true;
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::Describe(ShapeList& out, Vec2 scale) const {
    const Vec2 size = glm::abs(size_ * scale);
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    // Width and length are picked after scaling, so an uneven scale changes the capsule's
    // proportions but its caps stay round.
    const float cross = vertical ? size.x : size.y;
    const float length = vertical ? size.y : size.x;
    if (cross < kMinExtent || !WithinReach(size) || !WithinReach(Offset() * scale)) return;
    const float radius = cross * 0.5f;
    // The core is the length without the two caps. When the length is less than the width it is
    // held at 0 and AddCapsule makes one circle: a vertical 2 by 1 capsule becomes a circle of
    // radius 1.
    AddCapsule(out, Offset() * scale, vertical ? Vec2(0.0f, 1.0f) : Vec2(1.0f, 0.0f),
               std::max(0.0f, length - cross) * 0.5f, radius);
}

// ---- Edge -----------------------------------------------------------------------------------

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points, float thickness)
    : points_(std::move(points)), thickness_(thickness) {
    // The checks read points_, since the parameter has been moved from. Asserts vanish under
    // NDEBUG, whereas SetPoints checks in every build.
    assert(points_.size() >= 2 && AllFinite(points_) && "edge points");
    assert(ValidSize(thickness) && "edge thickness");
}

bool EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points.size() < 2 || !AllFinite(points)) {
        Refuse("edge points (two or more finite ones are needed)");
        return false;
    }
    points_ = std::move(points);
    ShapeChanged();
    return true;
}

bool EdgeCollider2D::SetThickness(float thickness) {
    if (!CheckSize(thickness, "edge thickness")) return false;
    thickness_ = thickness;
    ShapeChanged();
    return true;
}

void EdgeCollider2D::Describe(ShapeList& out, Vec2 scale) const {
    const float radius = thickness_ * RadiusScale(scale);
    // n points make n - 1 edges. Writing i + 1 on the left avoids an unsigned wrap on an empty
    // list.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 a = (points_[i] + Offset()) * scale;
        const Vec2 b = (points_[i + 1] + Offset()) * scale;
        // Only the unusable segment is skipped; the others are still made, so the line may have a
        // gap.
        if (!WithinReach(a) || !WithinReach(b) || !WithinReach(radius) || glm::length(b - a) < kMinExtent) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(a), ToB2(b));
        // Set before the fixture is made, the radius thickens the edge on both sides.
        edge.m_radius = radius;
        out.edges.push_back(edge);
    }
}

// ---- Polygon --------------------------------------------------------------------------------

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {
    assert(AllFinite(points_) && UsablePolygon(ConvexHull(points_)) &&
           "polygon points");
}

bool PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    // The hull is only tested here, and the points are kept as given. More than 8 points are
    // accepted if their hull has no more than 8 corners.
    if (!AllFinite(points) || !UsablePolygon(ConvexHull(points))) {
        Refuse("polygon points (a convex hull of 3 to 8 corners with an area is needed)");
        return false;
    }
    points_ = std::move(points);
    ShapeChanged();
    return true;
}

void PolygonCollider2D::Describe(ShapeList& out, Vec2 scale) const {
    std::vector<Vec2> placed;
    placed.reserve(points_.size());
    for (const Vec2 p : points_) placed.push_back((p + Offset()) * scale);
    // One point out of reach drops the whole polygon, since a hull of the rest would be another
    // shape.
    if (!std::all_of(placed.begin(), placed.end(), [](Vec2 p) { return WithinReach(p); })) return;
    // The hull is built after scaling because a mirroring scale reverses the winding, and
    // ConvexHull gives counter-clockwise corners again. Dents are filled: an L shape collides as
    // its hull.
    const std::vector<Vec2> hull = ConvexHull(std::move(placed));
    if (!UsablePolygon(hull)) return;  // scaled too small or flat
    std::vector<b2Vec2> corners;
    for (const Vec2 p : hull) corners.push_back(ToB2(p));
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    out.polygons.push_back(polygon);
}

}  // namespace ruvo
