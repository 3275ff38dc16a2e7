// Rigidbody2D: the settings of an object's body, and its velocities while it is simulated.
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ruvo {

namespace {

// Beyond these Box2D's step overflows (a velocity of inf × 0 turns into NaN): refused.
constexpr float kMaxMotion = 1e9f;   // velocity, force and impulse components
constexpr float kMinMass = 1e-6f, kMaxMass = 1e9f;
constexpr float kMaxGravityScale = 1e6f;

// Any comparison with NaN is false, so NaN fails this test along with infinity; exactly 1e9 still
// passes.
bool WithinMotion(Vec2 v) { return std::fabs(v.x) <= kMaxMotion && std::fabs(v.y) <= kMaxMotion; }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // The world's Body points at this component, so the link must go before the memory does. After
    // OnDisable world_ is already null and nothing happens here.
    if (world_) world_->Detach(*this);
}

// Attach leaves world_ null when the object's body already has a Rigidbody2D, and that null is
// what marks this one as ignored.
void Rigidbody2D::OnEnable() { Physics::Of(engine()).world_->Attach(*this); }

void Rigidbody2D::OnDisable() {
    if (!world_) return;
    // Detach sets world_ to null, so the reference is taken first for the handover below.
    physics_detail::World& world = *world_;
    world.Detach(*this);
    // A further Rigidbody2D on the object, ignored so far, takes over (not while the object
    // itself goes: then every component is on its way out).
    if (!gameObject().IsAlive()) return;
    for (Rigidbody2D* other : gameObject().GetComponents<Rigidbody2D>())
        if (other != this && other->IsActiveAndEnabled()) {
            world.Attach(*other);
            return;
        }
}

void Rigidbody2D::Refuse(const char* what) const {
    engine().log().Warning("physics: '{}': Rigidbody2D {} refused", Name(), what);
}

void Rigidbody2D::SettingsChanged() {
    // False means the material is unchanged, so no fixtures are rebuilt. Without a world the
    // fields just wait for Attach to apply them.
    if (world_) world_->SettingsChanged(*this, false);
}

void Rigidbody2D::SetMode(BodyMode mode) {
    if (mode_ == mode) return;
    // Stored before the call because ModeChanged reads the new mode to decide whether velocities
    // go into the body or are saved from it.
    mode_ = mode;
    if (world_) world_->ModeChanged(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    // Sync zeroes a transform-driven body's velocity, so the kept value is the answer then.
    if (!IsSimulated() || !world_) return velocity_;
    const b2Body* body = world_->BodyOf(*this);
    if (!body) return velocity_;
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!WithinMotion(velocity)) return Refuse("velocity (non-finite or beyond 1e9)");
    velocity_ = velocity;
    if (b2Body* body = IsSimulated() && world_ ? world_->BodyOf(*this) : nullptr)
        body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (!IsSimulated() || !world_) return angularVelocity_;
    const b2Body* body = world_->BodyOf(*this);
    return body ? body->GetAngularVelocity() * math::kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!(std::fabs(degreesPerSecond) <= kMaxMotion)) return Refuse("angular velocity (non-finite or beyond 1e9)");
    // Kept in degrees, while Box2D takes radians: 180 is stored as 180 and reaches the body as
    // about 3.14.
    angularVelocity_ = degreesPerSecond;
    if (b2Body* body = IsSimulated() && world_ ? world_->BodyOf(*this) : nullptr)
        body->SetAngularVelocity(degreesPerSecond * math::kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (!WithinMotion(force)) return Refuse("force (non-finite or beyond 1e9)");
    // Without a simulated body the force is dropped, not saved for later.
    if (b2Body* body = IsSimulated() && world_ ? world_->BodyOf(*this) : nullptr)
        body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (!WithinMotion(impulse)) return Refuse("impulse (non-finite or beyond 1e9)");
    // The velocity changes at once by impulse / mass: an impulse of 6 on a mass of 2 adds 3
    // units/s.
    if (b2Body* body = IsSimulated() && world_ ? world_->BodyOf(*this) : nullptr)
        body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

bool Rigidbody2D::SetGravityScale(float scale) {
    // Negative scales pass and make the body fall upwards.
    if (!(std::fabs(scale) <= kMaxGravityScale)) return Refuse("gravity scale (non-finite or beyond 1e6)"), false;
    gravityScale_ = scale;
    SettingsChanged();
    return true;
}

bool Rigidbody2D::SetMass(float mass) {
    // Written as a negated range so that NaN is refused too.
    if (!(mass >= kMinMass && mass <= kMaxMass)) return Refuse("mass (it must be from 1e-6 to 1e9)"), false;
    mass_ = mass;
    SettingsChanged();
    return true;
}

bool Rigidbody2D::SetLinearDamping(float damping) {
    if (!(std::isfinite(damping) && damping >= 0.0f)) return Refuse("damping"), false;
    linearDamping_ = damping;
    SettingsChanged();
    return true;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Box2D also zeroes the body's spin when this flag changes.
    freezeRotation_ = freeze;
    SettingsChanged();
}

bool Rigidbody2D::SetMaterial(PhysicsMaterial2D material) {
    if (!(std::isfinite(material.friction) && material.friction >= 0.0f && material.bounciness >= 0.0f &&
          material.bounciness <= 1.0f))
        return Refuse("material"), false;
    material_ = material;
    // True marks the shapes dirty: the fixtures take the new material when the next Sync rebuilds
    // them.
    if (world_) world_->SettingsChanged(*this, true);
    return true;
}

}  // namespace ruvo
