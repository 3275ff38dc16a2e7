// The world: bodies for objects, their fixtures, the per-step sync and write-back, and queries.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ruvo::physics_detail {

namespace {

// A place Box2D can compute with: finite, and within kMaxExtent of the origin (beyond it the
// distances between shapes overflow inside its collision code).
bool Placeable(const Pose& p) {
    return WithinReach(Vec2(p.x, p.y)) && std::isfinite(p.angle);
}

// Whether `transform` or a parent changed (or the parents did) since `chain` was taken; takes
// it afresh when so.
bool ChainChanged(const Transform& transform, std::vector<std::pair<const Transform*, std::uint64_t>>& chain) {
    std::size_t i = 0;
    const Transform* at = &transform;
    for (; at != nullptr && i < chain.size(); at = at->Parent(), ++i)
        if (chain[i].first != at || chain[i].second != at->Changes()) break;
    if (at == nullptr && i == chain.size()) return false;
    chain.clear();
    for (at = &transform; at != nullptr; at = at->Parent()) chain.emplace_back(at, at->Changes());
    return true;
}

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

const Body& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<const Body*>(fixture.GetBody()->GetUserData().pointer);
}

PhysicsMaterial2D MaterialFor(const Collider2D& collider, const Rigidbody2D* rigidbody) {
    if (collider.Material()) return *collider.Material();
    if (rigidbody && rigidbody->Material()) return *rigidbody->Material();
    return {};
}

}  // namespace

Pose ReadPose(const Transform& transform, AngleMemo& memo) {
    // A root object's world place is its local one: no walk up a parent chain.
    const bool root = transform.Parent() == nullptr;
    const Vec3 position = root ? transform.LocalPosition() : transform.Position();
    const Quat rotation = root ? transform.LocalRotation() : transform.Rotation();
    // Compared bit for bit, so the angle is exactly what working it out again would give.
    if (std::memcmp(&rotation, &memo.rotation, sizeof rotation) != 0) {
        const Vec3 right = math::Rotate(rotation, Vec3(1.0f, 0.0f, 0.0f));
        memo.angle = right.x == 0.0f && right.y == 0.0f ? 0.0f : std::atan2(right.y, right.x);
        memo.rotation = rotation;
    }
    return {position.x, position.y, memo.angle};
}

Vec2 PlaneScale(const Transform& transform) {
    const Vec3 scale = transform.Parent() ? transform.LossyScale() : transform.LocalScale();
    return {scale.x, scale.y};
}

World::World(Engine& owner) : engine(owner) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
}

World::~World() {
    // The components went first (they are freed with their scenes); nothing may call back now.
    world.SetContactListener(nullptr);
    world.SetContactFilter(nullptr);
}

// ---- Bodies ---------------------------------------------------------------------------------

Body* World::Find(const GameObject& object) const {
    const auto it = byObject_.find(object.InstanceId());
    return it == byObject_.end() ? nullptr : it->second;
}

Body& World::BodyFor(GameObject& object) {
    if (Body* found = Find(object)) return *found;
    auto created = std::make_unique<Body>();
    Body& body = *created;
    body.object = &object;
    body.index = bodies_.size();
    body.scale = PlaneScale(object.transform());
    Pose pose = ReadPose(object.transform(), body.angleRead);
    body.outOfReach = !Placeable(pose);
    if (body.outOfReach) pose = {};
    body.synced = pose;
    body.bodyAngle = pose.angle;

    b2BodyDef def;
    def.type = b2_staticBody;  // until its settings say otherwise
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle;
    def.gravityScale = 0.0f;
    def.fixedRotation = true;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    def.enabled = !body.outOfReach;
    body.body = world.CreateBody(&def);

    bodies_.push_back(std::move(created));
    byObject_[object.InstanceId()] = &body;
    ApplySettings(body);
    return body;
}

void World::RemoveIfEmpty(Body& body) {
    if (body.colliders.empty() && !body.rigidbody) RemoveBody(body);
}

void World::RemoveBody(Body& body) {
    for (ColliderFixtures& slot : body.colliders) slot.collider->world_ = nullptr;
    if (body.rigidbody) body.rigidbody->world_ = nullptr;
    // Box2D ends the touching contacts here, through EndContact: the book hears of them now.
    world.DestroyBody(body.body);
    byObject_.erase(body.object->InstanceId());
    const std::size_t index = body.index;
    std::swap(bodies_[index], bodies_.back());
    bodies_[index]->index = index;
    bodies_.pop_back();
}

void World::Build(Body& body, ColliderFixtures& slot) {
    const Collider2D& collider = *slot.collider;
    ShapeList shapes;
    collider.Describe(shapes, body.scale);

    const PhysicsMaterial2D material = MaterialFor(collider, body.rigidbody);
    b2FixtureDef def;
    def.isSensor = collider.IsTrigger();
    // Mass comes from ApplySettings alone: with a density Box2D would recompute it on every
    // fixture change and assert on shapes whose inertia rounds away (a small shape far out).
    def.density = 0.0f;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    // Box2D drops restitution below 1 unit/s by default; a bouncing ball must never slow down.
    if (material.bounciness > 0.0f) def.restitutionThreshold = 0.0f;
    def.filter.categoryBits = collider.Category();
    def.filter.maskBits = collider.Mask();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(slot.collider);

    const auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        slot.fixtures.push_back(body.body->CreateFixture(&def));
    };
    for (const b2CircleShape& s : shapes.circles) add(s);
    for (const b2PolygonShape& s : shapes.polygons) add(s);
    for (const b2EdgeShape& s : shapes.edges) add(s);
}

void World::Unbuild(Body& body, ColliderFixtures& slot) {
    for (b2Fixture* fixture : slot.fixtures) body.body->DestroyFixture(fixture);
    slot.fixtures.clear();
}

void World::Rebuild(Body& body) {
    body.scale = PlaneScale(body.object->transform());
    body.shapesDirty = false;
    // The contacts of the old shapes end now; those of the new ones begin in the next step, and
    // a pair still touching then is never reported as having left.
    for (ColliderFixtures& slot : body.colliders) {
        Unbuild(body, slot);
        Build(body, slot);
    }
    ApplySettings(body);
}

namespace {

// The body's mass data for a total of `mass`, spread like the solid shapes' areas (as Box2D's
// own ResetMassData would at a uniform density), summed in double. A body whose shapes give next
// to no turning inertia about their centre (edges, triggers, a small shape far out) does not
// turn: Box2D would assert on the inertia that float rounding leaves it.
b2MassData ShapeMass(const b2Body& b, float mass) {
    double area = 0.0, cx = 0.0, cy = 0.0, inertia = 0.0;
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData part;
        f->GetShape()->ComputeMass(&part, 1.0f);
        const double m = static_cast<double>(part.mass);
        area += m;
        cx += m * static_cast<double>(part.center.x);
        cy += m * static_cast<double>(part.center.y);
        inertia += static_cast<double>(part.I);
    }
    b2MassData out;
    out.mass = mass;
    out.center.SetZero();
    out.I = 0.0f;
    if (!(area > 0.0)) return out;
    cx /= area;
    cy /= area;
    out.center.Set(static_cast<float>(cx), static_cast<float>(cy));
    const double offset2 = cx * cx + cy * cy;
    const double aboutCenter = (inertia - area * offset2) * (static_cast<double>(mass) / area);
    const float total = static_cast<float>(aboutCenter + static_cast<double>(mass) * offset2);
    // Box2D takes back the offset part in float; turning only when what remains stays positive.
    const float remains = total - mass * b2Dot(out.center, out.center);
    if (aboutCenter > 0.0 && std::isfinite(total) && remains > 1e-6f * total) out.I = total;
    return out;
}

}  // namespace

// Box2D makes contacts only where one side is dynamic: a trigger on a transform-driven body
// must hear fixed colliders, so that body stays dynamic (held in place, see kHeavyMass).
b2BodyType World::TypeFor(const Body& body) const {
    if (body.Simulated()) return b2_dynamicBody;
    for (const ColliderFixtures& slot : body.colliders)
        for (const b2Fixture* fixture : slot.fixtures)
            if (fixture->IsSensor()) return b2_dynamicBody;
    return body.rigidbody || body.follows ? b2_kinematicBody : b2_staticBody;
}

void World::ApplySettings(Body& body) {
    b2Body& b = *body.body;
    const b2BodyType type = TypeFor(body);
    // A new type ends the body's contacts; those still touching begin again within the next
    // step, and the book never reports them as having left.
    if (b.GetType() != type) b.SetType(type);
    const bool simulated = body.Simulated();
    if (simulated) {
        const Rigidbody2D& rb = *body.rigidbody;
        b.SetGravityScale(rb.gravityScale_);
        b.SetLinearDamping(rb.linearDamping_);
        b.SetBullet(true);  // continuous collision against other dynamic bodies too
        b.SetFixedRotation(rb.freezeRotation_);
        const b2MassData mass = ShapeMass(b, rb.mass_);
        b.SetMassData(&mass);
    } else if (type == b2_dynamicBody) {
        b.SetGravityScale(0.0f);
        b.SetLinearDamping(0.0f);
        b.SetBullet(false);
        b.SetFixedRotation(true);
        b2MassData mass;
        mass.mass = kHeavyMass;
        mass.center.SetZero();
        mass.I = 0.0f;
        b.SetMassData(&mass);
        b.SetLinearVelocity({0.0f, 0.0f});
        b.SetAngularVelocity(0.0f);
    }
    if (simulated != body.simulatedApplied) {
        body.simulatedApplied = simulated;
        // Whether two solids may meet depends on the mode: look at every pair again.
        for (ColliderFixtures& slot : body.colliders)
            for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
        // Re-placing the body makes the world look for new pairs before the next step.
        b.SetTransform(b.GetPosition(), b.GetAngle());
    }
    // New shapes or settings: whatever they now touch is looked at in the next step, which
    // Box2D does only where one side is awake and not static.
    if (type == b2_staticBody) {
        WakeOverlapping(b);
    } else {
        b.SetAwake(true);
    }
}

void World::WakeOverlapping(const b2Body& b) {
    if (!b.IsEnabled()) return;  // no shapes in the world to overlap anything
    struct Waker final : b2QueryCallback {
        const b2Body* self;
        explicit Waker(const b2Body* s) : self(s) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody() != self) fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker(&b);
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) world.QueryAABB(&waker, f->GetAABB(child));
}

void World::Place(Body& body, const Pose& pose) {
    b2Body& b = *body.body;
    // Box2D wakes neither a body moved by hand nor those it leaves: a body resting on it would
    // stay asleep in the air.
    for (b2ContactEdge* edge = b.GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching()) edge->other->SetAwake(true);
    b.SetTransform({pose.x, pose.y}, pose.angle);
    if (b.GetType() == b2_staticBody) {
        WakeOverlapping(b);
    } else {
        b.SetAwake(true);
    }
}

// ---- Components joining and leaving ---------------------------------------------------------

void World::Attach(Collider2D& collider) {
    if (collider.world_) return;
    Body& body = BodyFor(collider.gameObject());
    collider.world_ = this;
    body.colliders.push_back({&collider, {}});
    Build(body, body.colliders.back());
    ApplySettings(body);
}

void World::Detach(Collider2D& collider) {
    if (!collider.world_) return;
    collider.world_ = nullptr;
    Body* body = Find(collider.gameObject());
    if (!body) return;
    const auto it = std::find_if(body->colliders.begin(), body->colliders.end(),
                                 [&](const ColliderFixtures& s) { return s.collider == &collider; });
    if (it == body->colliders.end()) return;
    Unbuild(*body, *it);
    body->colliders.erase(it);
    if (body->colliders.empty() && !body->rigidbody) {
        RemoveBody(*body);
    } else {
        ApplySettings(*body);
    }
}

void World::ShapeChanged(Collider2D& collider) {
    if (Body* body = Find(collider.gameObject())) body->shapesDirty = true;
}

void World::Attach(Rigidbody2D& rigidbody) {
    if (rigidbody.world_) return;
    Body& body = BodyFor(rigidbody.gameObject());
    if (body.rigidbody) {
        engine.log().Warning("physics: '{}' has a second Rigidbody2D; it is ignored", rigidbody.Name());
        return;
    }
    rigidbody.world_ = this;
    body.rigidbody = &rigidbody;
    if (rigidbody.Material()) body.shapesDirty = true;  // its material goes to the colliders
    ApplySettings(body);  // first: a body that is not dynamic takes no velocity
    if (rigidbody.IsSimulated()) {
        const Pose pose = ReadPose(body.object->transform(), body.angleRead);
        if (Placeable(pose)) {
            body.body->SetTransform({pose.x, pose.y}, pose.angle);
            body.synced = pose;
            body.bodyAngle = pose.angle;
        }
        body.body->SetLinearVelocity({rigidbody.velocity_.x, rigidbody.velocity_.y});
        body.body->SetAngularVelocity(rigidbody.angularVelocity_ * math::kDegToRad);
    }
}

void World::Detach(Rigidbody2D& rigidbody) {
    if (!rigidbody.world_) return;
    rigidbody.world_ = nullptr;
    Body* body = Find(rigidbody.gameObject());
    if (!body || body->rigidbody != &rigidbody) return;
    if (rigidbody.IsSimulated()) {
        const b2Vec2 v = body->body->GetLinearVelocity();
        rigidbody.velocity_ = {v.x, v.y};
        rigidbody.angularVelocity_ = body->body->GetAngularVelocity() * math::kRadToDeg;
    }
    body->rigidbody = nullptr;
    if (body->colliders.empty()) {
        RemoveBody(*body);
    } else {
        if (rigidbody.Material()) body->shapesDirty = true;
        ApplySettings(*body);
    }
}

void World::ModeChanged(Rigidbody2D& rigidbody) {
    Body* body = Find(rigidbody.gameObject());
    if (!body || body->rigidbody != &rigidbody) return;
    b2Body& b = *body->body;
    if (rigidbody.IsSimulated()) {
        // From the transform's place, with the velocity kept meanwhile.
        const Pose pose = ReadPose(body->object->transform(), body->angleRead);
        if (Placeable(pose)) {
            b.SetTransform({pose.x, pose.y}, pose.angle);
            body->synced = pose;
            body->bodyAngle = pose.angle;
        }
        ApplySettings(*body);
        b.SetLinearVelocity({rigidbody.velocity_.x, rigidbody.velocity_.y});
        b.SetAngularVelocity(rigidbody.angularVelocity_ * math::kDegToRad);
    } else {
        const b2Vec2 v = b.GetLinearVelocity();
        rigidbody.velocity_ = {v.x, v.y};
        rigidbody.angularVelocity_ = b.GetAngularVelocity() * math::kRadToDeg;
        b.SetLinearVelocity({0.0f, 0.0f});
        b.SetAngularVelocity(0.0f);
        ApplySettings(*body);
    }
}

void World::SettingsChanged(Rigidbody2D& rigidbody, bool material) {
    Body* body = Find(rigidbody.gameObject());
    if (!body || body->rigidbody != &rigidbody) return;
    if (material) body->shapesDirty = true;
    ApplySettings(*body);
}

b2Body* World::BodyOf(const Rigidbody2D& rigidbody) const {
    if (!rigidbody.world_) return nullptr;
    Body* body = Find(rigidbody.gameObject());
    return body && body->rigidbody == &rigidbody ? body->body : nullptr;
}

void World::Attach(Trigger3D& volume) {
    if (volume.world_) return;
    volume.world_ = this;
    volumes_.Add(volume);
}

void World::Detach(Trigger3D& volume) {
    if (!volume.world_) return;
    volume.world_ = nullptr;
    volumes_.Remove(volume, book_);
}

void World::ObjectDoomed(GameObject& object) {
    if (Body* body = Find(object)) RemoveBody(*body);
    volumes_.RemoveObject(object, book_);
}

// ---- The fixed step -------------------------------------------------------------------------

void World::Sync() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Body& body = *bodies_[i];
        const Transform& transform = body.object->transform();
        const bool changed = ChainChanged(transform, body.chain);
        if (body.shapesDirty || (changed && PlaneScale(transform) != body.scale)) Rebuild(body);
        if (changed) body.pose = ReadPose(transform, body.angleRead);
        const Pose pose = body.pose;
        b2Body& b = *body.body;
        // Placed beyond reach (non-finite, or too far out), a body leaves the world like a
        // disabled one, its contacts ending, and comes back once it is placed sanely again.
        if (!Placeable(pose)) {
            if (!body.outOfReach) b.SetEnabled(false);
            body.outOfReach = true;
            if (!body.outOfReachLogged)
                engine.log().Warning("physics: '{}' is placed beyond reach (non-finite, or over 1e6 units out); "
                                     "it is out of the world until it is back",
                                     body.object->Name());
            body.outOfReachLogged = true;
            continue;
        }
        if (body.outOfReach) {
            body.outOfReach = false;
            b.SetEnabled(true);
            Place(body, pose);
            body.synced = pose;
            body.bodyAngle = pose.angle;
        }
        if (body.Simulated()) {
            // The game moved it since the last step: teleport, keeping the velocity.
            if (pose != body.synced) {
                Place(body, pose);
                body.synced = pose;
                body.bodyAngle = pose.angle;
            }
        } else {
            const b2Vec2 at = b.GetPosition();
            if (at.x != pose.x || at.y != pose.y || b.GetAngle() != pose.angle) {
                // Moved before its first step it is only being placed, and may stay static;
                // moved after that, it follows its transform: kinematic from now on.
                if (body.settled && !body.follows) {
                    body.follows = true;
                    ApplySettings(body);
                }
                Place(body, pose);
            }
            // A push from a simulated body must not carry a dynamic one anywhere.
            if (b.GetType() == b2_dynamicBody) {
                b.SetLinearVelocity({0.0f, 0.0f});
                b.SetAngularVelocity(0.0f);
            }
        }
        body.settled = true;
    }
}

void World::WriteBack(Body& body) {
    b2Body& b = *body.body;
    const b2Vec2 at = b.GetPosition();
    const float angle = b.GetAngle();
    const b2Vec2 v = b.GetLinearVelocity();
    if (!std::isfinite(at.x + at.y + angle + v.x + v.y + b.GetAngularVelocity())) {
        // Forces summed past the float range: the body goes back to where the game last had it,
        // at rest, and nothing non-finite reaches the transform.
        engine.log().Warning("physics: '{}' was driven beyond the float range; put back at rest", body.object->Name());
        b.SetTransform({body.synced.x, body.synced.y}, body.bodyAngle);
        b.SetLinearVelocity({0.0f, 0.0f});
        b.SetAngularVelocity(0.0f);
        return;
    }
    if (at.x == body.synced.x && at.y == body.synced.y && angle == body.bodyAngle) return;
    Transform& transform = body.object->transform();
    const Vec3 position = transform.Position();
    transform.SetPosition({at.x, at.y, position.z});
    if (angle != body.bodyAngle) {
        // Turn by the change only, so a tilt out of the plane stays as the game set it.
        const Quat turn = glm::angleAxis(angle - body.bodyAngle, Vec3(0.0f, 0.0f, 1.0f));
        transform.SetRotation(turn * transform.Rotation());
    }
    // Read back what the transform holds, so the next sync sees a change only if the game made one.
    body.synced = ReadPose(transform, body.angleRead);
    body.bodyAngle = angle;
}

void World::Step(float seconds) {
    Sync();
    world.Step(seconds, 8, 3);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->Simulated()) WriteBack(*bodies_[i]);
    volumes_.Update(book_);
    book_.EndUntouched(false);
    book_.QueueStays();
    book_.Deliver();
}

void World::BeforeFree() {
    book_.EndUntouched(true);
    book_.Deliver();
}

// ---- Contacts -------------------------------------------------------------------------------

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    if ((fa.categoryBits & fb.maskBits) == 0 || (fb.categoryBits & fa.maskBits) == 0) return false;
    // Two transform-driven solids pass through each other, as if both were static.
    if (!a->IsSensor() && !b->IsSensor() && !OwnerOf(*a).Simulated() && !OwnerOf(*b).Simulated()) return false;
    return true;
}

void World::BeginContact(b2Contact* contact) { Touch(*contact, +1); }

void World::EndContact(b2Contact* contact) { Touch(*contact, -1); }

void World::Touch(b2Contact& contact, int delta) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    book_.Touch(ColliderOf(a).gameObject(), ColliderOf(b).gameObject(), a.IsSensor() || b.IsSensor(), delta);
}

// ---- Queries --------------------------------------------------------------------------------

std::vector<Collider2D*> World::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint16_t mask) {
    std::vector<Collider2D*> found;
    if (!(size.x > 0.0f && size.y > 0.0f && WithinReach(size) && WithinReach(center) && std::isfinite(angleDegrees))) {
        engine.log().Warning("physics: OverlapBox of size ({}, {}) at ({}, {}) refused", size.x, size.y,
                             center.x, center.y);
        return found;
    }
    Sync();
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    box.m_radius = 0.0f;  // no skin on the query box
    const b2Transform at(b2Vec2(center.x, center.y), b2Rot(angleDegrees * math::kDegToRad));
    b2AABB bounds;
    box.ComputeAABB(&bounds, at, 0);

    // The tree answers with candidates whose fattened bounds meet; each is tested exactly.
    struct Candidates final : b2QueryCallback {
        std::vector<b2Fixture*> fixtures;
        bool ReportFixture(b2Fixture* fixture) override {
            fixtures.push_back(fixture);
            return true;
        }
    } candidates;
    world.QueryAABB(&candidates, bounds);

    for (b2Fixture* fixture : candidates.fixtures) {
        Collider2D& collider = ColliderOf(*fixture);
        if ((collider.Category() & mask) == 0) continue;
        const b2Shape* shape = fixture->GetShape();
        b2PolygonShape bare;
        if (shape->GetType() == b2Shape::e_polygon) {
            // Boxes and polygons carry a collision skin; the query measures the shape itself.
            bare = *static_cast<const b2PolygonShape*>(shape);
            bare.m_radius = 0.0f;
            shape = &bare;
        }
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        for (int32 child = 0; child < shape->GetChildCount(); ++child)
            if (b2TestOverlap(&box, 0, shape, child, at, xf)) {
                found.push_back(&collider);
                break;
            }
    }
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace ruvo::physics_detail
