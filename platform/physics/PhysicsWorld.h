// Private to platform/physics (never included by game code): the Box2D world behind the physics
// components, the bodies made for objects, the book of touching object pairs that turns raw
// contacts into enter, stay and exit reports, and the 3D trigger volumes.
#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Trigger3D.h"

namespace ruvo::physics_detail {

/// Below this a shape has no size (Box2D's linear slop, the smallest length it resolves).
inline constexpr float kMinExtent = b2_linearSlop;
/// Coordinates and sizes beyond this give no shape: Box2D's mass and broad-phase arithmetic would
/// overflow (and abort on its own checks) long before a float does.
inline constexpr float kMaxExtent = 1e6f;
/// Within kMaxExtent of zero (false for NaN and infinities): a coordinate or size Box2D can use.
inline bool WithinReach(float v) { return std::fabs(v) <= kMaxExtent; }
inline bool WithinReach(Vec2 v) { return WithinReach(v.x) && WithinReach(v.y); }
/// A size a shape may be given: a number, not negative.
inline bool ValidSize(float v) { return std::isfinite(v) && v >= 0.0f; }
/// Mass given to transform-driven bodies that carry a trigger, so that a simulated body bounces
/// off their solid shapes as off a wall. They are dynamic in Box2D, which makes contacts only
/// where one side is dynamic: a trigger must hear fixed colliders and other moving ones.
inline constexpr float kHeavyMass = 1.0e6f;

/// The shapes of one collider in its body's frame, already scaled.
struct ShapeList {
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
    std::vector<b2EdgeShape> edges;
};

/// An object's place in the plane: world x and y, and the turn of its x axis in radians.
struct Pose {
    float x = 0.0f, y = 0.0f, angle = 0.0f;
    friend bool operator==(const Pose&, const Pose&) = default;
};
/// The last world rotation whose plane angle was worked out, and that angle: most objects do not
/// turn between steps, and the quaternion turn and atan2 were most of the cost of a sync.
struct AngleMemo {
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float angle = 0.0f;
};
Pose ReadPose(const Transform& transform, AngleMemo& memo);
Vec2 PlaneScale(const Transform& transform);

struct ColliderFixtures {
    Collider2D* collider;
    std::vector<b2Fixture*> fixtures;
};

/// The one Box2D body of an object that has colliders or a Rigidbody2D in the world.
struct Body {
    GameObject* object = nullptr;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // none: transform-driven
    std::vector<ColliderFixtures> colliders;
    Vec2 scale{1.0f};       // the world scale the shapes were built for
    Pose synced;            // simulated: the transform's place when last synced either way
    float bodyAngle = 0.0f; // simulated: the body's angle then
    AngleMemo angleRead;    // the transform's world rotation at the last read
    Pose pose;              // the transform's place at the last sync
    // The transform and its parents, each with its change count, at the last sync: while they
    // stay the same, so do the place and the scale (the game moves few bodies each step).
    std::vector<std::pair<const Transform*, std::uint64_t>> chain;
    bool simulatedApplied = false;
    bool shapesDirty = false;
    bool settled = false;        // synced once: a change of place from now on is a move
    bool follows = false;        // moved by its transform since it settled: kinematic, not static
    bool outOfReach = false;     // placed beyond what Box2D can compute with: out of the world
    bool outOfReachLogged = false;
    std::size_t index = 0;  // in World::bodies_

    bool Simulated() const { return rigidbody && rigidbody->IsSimulated(); }
};

enum class Report { Enter, Stay, Exit };

/// Two objects touching through one kind of contact (trigger or solid): the number of shape
/// pairs touching, and to which side an enter has been reported.
struct Pair {
    struct Key {
        int lo, hi;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    Key key;
    GameObject* object[2];
    std::shared_ptr<const Lifeline> life[2];
    int touching = 0;
    bool open = true;
    bool listedUntouched = false;
    bool told[2] = {false, false};
};

/// Counts touching shape pairs per object pair and queues the reports. A pair is entered when
/// its first shape pair begins; it ends only at a dispatch point that finds nothing touching, so
/// shapes swapped within a step (a capsule's parts, a rebuilt shape) never exit and re-enter.
class ContactBook {
public:
    /// One more (+1) or one fewer (−1) shape pair touching between `a` and `b`.
    void Touch(GameObject& a, GameObject& b, bool trigger, int delta);
    /// Ends the pairs that nothing touches any longer (with `doomedOnly`, just those with a side
    /// that is doomed or dead) and queues their exits.
    void EndUntouched(bool doomedOnly);
    /// Queues a stay for every pair touching through a trigger.
    void QueueStays();
    /// Delivers what is queued; reports queued meanwhile wait for the next call.
    void Deliver();

private:
    void Deliver(Report report, Pair& pair);

    std::map<Pair::Key, std::shared_ptr<Pair>> pairs_;
    std::vector<std::shared_ptr<Pair>> untouched_;
    std::vector<std::pair<Report, std::shared_ptr<Pair>>> queue_;
    std::vector<std::pair<Report, std::shared_ptr<Pair>>> spare_;  // a delivered batch's storage, reused
};

/// The 3D trigger volumes and which of them overlapped at the last step.
class Volumes {
public:
    void Add(Trigger3D& volume) { volumes_.push_back(&volume); }
    void Remove(Trigger3D& volume, ContactBook& book);
    void RemoveObject(const GameObject& object, ContactBook& book);
    /// Tests every pair of volumes and tells the book which began and ended overlapping.
    void Update(ContactBook& book);

private:
    struct Overlap {
        int lo, hi;
        Trigger3D* a;
        Trigger3D* b;
    };
    std::vector<Trigger3D*> volumes_;
    std::vector<Overlap> overlaps_;  // sorted by (lo, hi) volume ids
};

class World final : public b2ContactListener, public b2ContactFilter {
public:
    explicit World(Engine& engine);
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void ShapeChanged(Collider2D& collider);
    void Attach(Rigidbody2D& rigidbody);
    void Detach(Rigidbody2D& rigidbody);
    void ModeChanged(Rigidbody2D& rigidbody);
    /// Mass, gravity scale and the like; a new material rebuilds the colliders at the next sync.
    void SettingsChanged(Rigidbody2D& rigidbody, bool material);
    void Attach(Trigger3D& volume);
    void Detach(Trigger3D& volume);
    void ObjectDoomed(GameObject& object);

    /// The body of a Rigidbody2D in the world, or nullptr.
    b2Body* BodyOf(const Rigidbody2D& rigidbody) const;

    void Step(float seconds);
    void BeforeFree();
    /// Puts transform changes into the bodies and rebuilds shapes whose scale changed.
    void Sync();
    std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint16_t mask);

    Engine& engine;
    b2World world{b2Vec2(0.0f, -9.81f)};

private:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Touch(b2Contact& contact, int delta);

    Body* Find(const GameObject& object) const;
    Body& BodyFor(GameObject& object);
    void RemoveIfEmpty(Body& body);
    void RemoveBody(Body& body);
    void Build(Body& body, ColliderFixtures& slot);
    void Unbuild(Body& body, ColliderFixtures& slot);
    void Rebuild(Body& body);
    void ApplySettings(Body& body);
    b2BodyType TypeFor(const Body& body) const;
    void Place(Body& body, const Pose& pose);
    void WakeOverlapping(const b2Body& b);
    void WriteBack(Body& body);

    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<int, Body*> byObject_;  // by instance id; looked up, never iterated
    ContactBook book_;
    Volumes volumes_;
};

/// The world behind `physics`, for the benchmarks that time its Box2D step on its own.
World& WorldOf(Physics& physics);

}  // namespace ruvo::physics_detail
