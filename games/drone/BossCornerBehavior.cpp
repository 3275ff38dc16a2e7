/*
 * A small state machine drives the corner phases: fly to the current corner, turn there, then
 * wait. The hooks OnReachedCorner and OnTurned hand control to the phase, which restarts the cycle
 * with StartMoving. A phase must call ReadCorners and choose currentCornerIndex_ before its first
 * StartMoving.
 */
#include "games/drone/BossCornerBehavior.h"

#include <glm/geometric.hpp>

#include "games/drone/PhaseEvents.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

namespace {
constexpr float kOutside = 5.0f;
// Beyond each corner, in the corners' order.
constexpr std::array<Vec2, 4> kOutsideOf{Vec2{-1.0f, -1.0f}, Vec2{-1.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{1.0f, -1.0f}};
}  // namespace

Quat BossCornerBehavior::UpTowards(Quat current, Vec3 way) {
    return math::LookRotation(math::Rotate(current, {0.0f, 0.0f, 1.0f}), way);
}

void BossCornerBehavior::ReadCorners() {
    const Arena& arena = Required(parentRect, "a corner phase has no arena");
    const Vec2 half = arena.size / 2.0f;
    // The corners are a snapshot: an arena moved later needs another read. A 10 by 6 arena gives
    // local (-5, -3) for corner 0 and (5, 3) for corner 2.
    for (std::size_t i = 0; i < 4; ++i)
        corners_[i] = arena.transform().TransformPoint({kOutsideOf[i].x * half.x, kOutsideOf[i].y * half.y, 0.0f});
}

void BossCornerBehavior::PlaceOutside(int index) {
    const Vec3 corner = Corner(index);
    // The double remainder also wraps negative indices: -1 becomes 3.
    const Vec2 beyond = kOutsideOf[static_cast<std::size_t>(((index % 4) + 4) % 4)] * kOutside;
    Transform& t = transform();
    t.SetPosition({corner.x + beyond.x, corner.y + beyond.y, t.Position().z});
}

int BossCornerBehavior::DrawCorner() { return engine().random().Range(4); }

void BossCornerBehavior::Announce(const std::string& text) {
    if (PhaseEvents* events = phaseEvents.Get()) events->OnPhaseStart.Raise(text);
}

void BossCornerBehavior::Act(std::string_view action) {
    if (PhaseEvents* events = phaseEvents.Get()) events->OnPhaseAction.Raise(std::string(action));
}

void BossCornerBehavior::Complete() {
    if (PhaseEvents* events = phaseEvents.Get()) events->OnPhaseComplete.Raise();
}

// Two steps round the four corners is the opposite one: from corner 3, index 5 wraps to 1.
Quat BossCornerBehavior::CornerTurn() const {
    return UpTowards(transform().Rotation(), Corner(currentCornerIndex_ + 2) - transform().Position());
}

void BossCornerBehavior::Update() {
    Transform& t = transform();
    const float dt = engine().time().DeltaTime();
    if (isMoving_) {
        const Vec3 at = t.Position();
        const Vec3 corner = Corner(currentCornerIndex_);
        // The boss keeps its own depth, so arrival is measured in the plane only.
        const Vec3 goal{corner.x, corner.y, at.z};
        const Vec3 next = math::MoveTowards(at, goal, movementSpeed * dt);
        t.SetPosition(next);
        // Skipped when already at the goal, where there is no direction to turn towards.
        if (goal != at) t.SetRotation(math::Slerp(t.Rotation(), UpTowards(t.Rotation(), goal - at), dt * movementSpeed));
        if (glm::distance(next, goal) < kArrivedDistance) {
            // The state changes before the hook runs, so whatever the hook sets is not
            // overwritten.
            isMoving_ = false;
            isRotatingAtCorner_ = true;
            OnReachedCorner();
        }
    } else if (isRotatingAtCorner_) {
        const Quat target = CornerTurn();
        t.SetRotation(math::Slerp(t.Rotation(), target, dt * movementSpeed));
        if (SameTurn(t.Rotation(), target)) {
            // Cleared first, so a StartMoving inside OnTurned begins the next flight cleanly.
            isRotatingAtCorner_ = false;
            OnTurned();
        }
    }
}

}  // namespace ruvo
