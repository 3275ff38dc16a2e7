/*
 * Turns platform forces into a target and glides the drone towards it. MoveByPlatformForces only
 * stores targetX and targetY; Update does the moving and tilting each frame, so the drone keeps
 * gliding between samples. Touching the boss or a gun is handled apart from this, by showing
 * droneHit and scheduling its hiding.
 */
#include "games/drone/DronePlayerController.h"

#include <cmath>

#include "games/drone/DroneMatch.h"
#include "input/AxisMapping.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

namespace {
// The tilt follows a little faster than the glide.
constexpr float kTurnRateFactor = 1.2f;
constexpr const char* kHideHit = "HideHit";
}  // namespace

void DronePlayerController::Initialize(const GameContext<DroneTypes>& context) {
    GamePlayer::Initialize(context);
    match_ = context.Match();
}

const DroneGameConfig* DronePlayerController::config() const {
    const DroneMatch* match = match_.Get();
    return match ? &match->Config() : nullptr;
}

void DronePlayerController::MoveByPlatformForces(const PlatformForces& forces) {
    if (!acceptInputs) return;
    const Arena* arena = AreaOfMovement();
    if (!arena) {
        // Without an arena there is nothing to scale the forces by, so the drone heads for its
        // parent's origin.
        targetX = 0.0f;
        targetY = 0.0f;
        return;
    }
    const DroneGameConfig* running = config();
    const std::optional<Vec2> target = CursorTarget(forces, *arena, running ? running->platformSensorType : OptionalText());
    if (!target) return;
    targetX = target->x;
    targetY = target->y;
}

void DronePlayerController::Electrify() {
    if (Animator* animator = droneElectricityAnimator.Get()) animator->SetTrigger(kElectrifyTrigger);
}

bool DronePlayerController::IsShowingHit() const {
    const GameObject* hit = droneHit.Get();
    return hit && hit->ActiveSelf();
}

void DronePlayerController::OnTriggerEnter(GameObject& other) {
    engine().log().Info("Hit by " + other.Name());
    if (!other.CompareTag(kBossTag) && !other.CompareTag(kGunTag)) return;
    GameObject* hit = droneHit.Get();
    if (!hit) return;
    hit->SetActive(true);
    // A new touch restarts the full second; without the cancel, the earlier call would hide the
    // effect too soon.
    CancelInvoke(kHideHit);
    Invoke(kHideHit, kHitSeconds, [this] { HideHit(); });
}

void DronePlayerController::HideHit() {
    if (GameObject* hit = droneHit.Get()) hit->SetActive(false);
}

void DronePlayerController::Update() {
    Transform& t = transform();
    const float dt = engine().time().DeltaTime();
    const Vec3 at = t.LocalPosition();
    const Vec2 way{targetX - at.x, targetY - at.y};
    const Vec3 next = FollowTarget(at, {targetX, targetY}, dt, speed);
    // A position that is not finite must not be stored, since each step starts from the last one
    // and could not recover.
    if (!math::IsFinite(next)) return;
    t.SetLocalPosition(next);
    if (std::fabs(way.x) > turnLimit || std::fabs(way.y) > turnLimit) {
        const Quat current = t.LocalRotation();
        // The facing axis is kept and only the up axis leans towards the way left. The limit above
        // keeps this direction from being near zero.
        const Quat tilted = math::LookRotation(math::Rotate(current, {0.0f, 0.0f, 1.0f}), {way.x, way.y, 0.0f});
        t.SetLocalRotation(math::Slerp(current, tilted, FollowFraction(dt, speed * kTurnRateFactor)));
    }
}

}  // namespace ruvo
