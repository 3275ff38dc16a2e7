// 3D trigger volumes: the components, and the overlap pass run after each 2D step.
#include "platform/physics/Trigger3D.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ruvo {

using physics_detail::ValidSize;

Trigger3D::~Trigger3D() {
    // Volumes holds plain pointers, so a volume still registered has to leave before it is freed.
    if (world_) world_->Detach(*this);
}

void Trigger3D::OnEnable() { Physics::Of(engine()).world_->Attach(*this); }

void Trigger3D::OnDisable() {
    if (world_) world_->Detach(*this);
}

BoxTrigger3D::BoxTrigger3D(Vec3 size) : size_(size) {
    assert(ValidSize(size.x) && ValidSize(size.y) && ValidSize(size.z) && "BoxTrigger3D size");
}

bool BoxTrigger3D::SetSize(Vec3 size) {
    if (!ValidSize(size.x) || !ValidSize(size.y) || !ValidSize(size.z)) {
        engine().log().Warning("physics: '{}': box trigger size ({}, {}, {}) refused", Name(), size.x, size.y,
                               size.z);
        return false;
    }
    // Nobody needs telling: Update works out each volume afresh, so the new size counts from the
    // next pass.
    size_ = size;
    return true;
}

SphereTrigger3D::SphereTrigger3D(float radius) : radius_(radius) {
    assert(ValidSize(radius) && "SphereTrigger3D radius");
}

bool SphereTrigger3D::SetRadius(float radius) {
    if (!ValidSize(radius)) {
        engine().log().Warning("physics: '{}': sphere trigger radius {} refused", Name(), radius);
        return false;
    }
    radius_ = radius;
    return true;
}

namespace physics_detail {

namespace {

// A volume in world space: an axis-aligned box or a sphere.
struct Solid {
    Vec3 center;
    Vec3 half;     // box
    // The sign tells the two kinds apart, so a sphere of radius 0 is still a sphere.
    float radius;  // sphere; < 0 for a box
};

Solid WorldSolid(const Trigger3D& volume) {
    const Transform& t = volume.gameObject().transform();
    const Vec3 center = t.TransformPoint(volume.Offset());
    // A mirrored object has a negative scale; without abs its half extents would be negative and
    // the box inside out.
    const Vec3 scale = glm::abs(t.LossyScale());
    if (const auto* box = dynamic_cast<const BoxTrigger3D*>(&volume)) return {center, box->Size() * scale * 0.5f, -1.0f};
    // Whatever is not a box is taken for a sphere, so a third kind of volume needs its own branch
    // before this cast.
    const auto& sphere = static_cast<const SphereTrigger3D&>(volume);
    // Radius 0.5 under scale (1, 2, 4) gives 2.
    return {center, Vec3(0.0f), sphere.Radius() * std::max({scale.x, scale.y, scale.z})};
}

float DistanceSquaredToBox(Vec3 point, const Solid& box) {
    // A point inside the box clamps to itself, giving distance 0.
    const Vec3 nearest = glm::clamp(point, box.center - box.half, box.center + box.half);
    const Vec3 d = point - nearest;
    return glm::dot(d, d);
}

bool Overlapping(const Solid& a, const Solid& b) {
    if (a.radius < 0.0f && b.radius < 0.0f) {
        // One positive axis is enough to separate the boxes. Centres 3 apart in x with halves 1
        // and 2 leave a gap of 0, which counts as touching.
        const Vec3 gap = glm::abs(a.center - b.center) - (a.half + b.half);
        return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
    }
    if (a.radius >= 0.0f && b.radius >= 0.0f) {
        const Vec3 d = a.center - b.center;
        const float reach = a.radius + b.radius;
        return glm::dot(d, d) <= reach * reach;
    }
    const Solid& sphere = a.radius >= 0.0f ? a : b;
    const Solid& box = a.radius >= 0.0f ? b : a;
    return DistanceSquaredToBox(sphere.center, box) <= sphere.radius * sphere.radius;
}

// Both masks must accept the other's category: if a accepts b but b's mask lacks a's category, the
// pair is skipped. Volumes on one object never meet, as reports are between objects.
bool Meet(const Trigger3D& a, const Trigger3D& b) {
    return (a.Category() & b.Mask()) != 0 && (b.Category() & a.Mask()) != 0 &&
           &a.gameObject() != &b.gameObject();
}

}  // namespace

void Volumes::Remove(Trigger3D& volume, ContactBook& book) {
    std::erase(volumes_, &volume);
    std::erase_if(overlaps_, [&](const Overlap& o) {
        if (o.a != &volume && o.b != &volume) return false;
        // Each stored overlap was counted once with +1 by Update, so it is taken back once here,
        // keeping the book's count for the two objects balanced.
        book.Touch(o.a->gameObject(), o.b->gameObject(), true, -1);
        return true;
    });
}

void Volumes::RemoveObject(const GameObject& object, ContactBook& book) {
    if (volumes_.empty()) return;
    // Remove erases from volumes_, so the leaving ones are collected first rather than removed
    // inside the loop over it.
    std::vector<Trigger3D*> leaving;
    for (Trigger3D* v : volumes_)
        if (&v->gameObject() == &object) leaving.push_back(v);
    for (Trigger3D* v : leaving) {
        // Cleared so that the later OnDisable or destructor does not detach it a second time.
        v->world_ = nullptr;
        Remove(*v, book);
    }
}

void Volumes::Update(ContactBook& book) {
    if (volumes_.empty() && overlaps_.empty()) return;
    std::vector<Solid> solids;
    solids.reserve(volumes_.size());
    // solids[i] belongs to volumes_[i]; the pair loop relies on the matching order.
    for (const Trigger3D* v : volumes_) solids.push_back(WorldSolid(*v));

    std::vector<Overlap> now;
    for (std::size_t i = 0; i < volumes_.size(); ++i)
        for (std::size_t j = i + 1; j < volumes_.size(); ++j) {
            Trigger3D* a = volumes_[i];
            Trigger3D* b = volumes_[j];
            // Tested anew in each pass, so a changed category or mask ends or begins an overlap
            // just as movement does.
            if (!Meet(*a, *b) || !Overlapping(solids[i], solids[j])) continue;
            // The lower id goes first, so a pair has the same key whatever the order in volumes_:
            // ids 9 and 4 become (4, 9).
            if (a->InstanceId() > b->InstanceId()) std::swap(a, b);
            now.push_back({a->InstanceId(), b->InstanceId(), a, b});
        }
    const auto before = [](const Overlap& x, const Overlap& y) { return std::tie(x.lo, x.hi) < std::tie(y.lo, y.hi); };
    std::sort(now.begin(), now.end(), before);

    // Walk both sorted lists: pairs only in the old one ended, pairs only in the new one began.
    std::size_t i = 0, j = 0;
    // With (1,2), (1,3) before and (1,3), (2,3) now, (1,2) ends, (1,3) goes on and (2,3) begins.
    while (i < overlaps_.size() || j < now.size()) {
        if (j == now.size() || (i < overlaps_.size() && before(overlaps_[i], now[j]))) {
            book.Touch(overlaps_[i].a->gameObject(), overlaps_[i].b->gameObject(), true, -1);
            ++i;
        } else if (i == overlaps_.size() || before(now[j], overlaps_[i])) {
            book.Touch(now[j].a->gameObject(), now[j].b->gameObject(), true, +1);
            ++j;
        } else {
            // In both lists: the count stays as it is, and World::Step queues the stays from the
            // book afterwards.
            ++i, ++j;
        }
    }
    // Kept sorted for the next pass; Remove erases without reordering, so the walk can rely on it.
    overlaps_ = std::move(now);
}

}  // namespace physics_detail
}  // namespace ruvo
