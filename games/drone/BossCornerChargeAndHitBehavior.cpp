/*
 * At each corner the boss opens its guns, turns, and lays a warning bar along both adjoining
 * edges. After overlayDuration, CastHit swaps the bars for live guns, and stayDuration later the
 * boss moves on. These steps are chained through named delayed calls and a named routine, so that
 * OnDisable can cancel whatever is still pending.
 */
#include "games/drone/BossCornerChargeAndHitBehavior.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "games/drone/BossPhasesHandler.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

namespace {
constexpr const char* kCastHit = "CastHit";
constexpr const char* kMoveToNextCorner = "MoveToNextCorner";
constexpr const char* kFire = "Fire";
// The turn at each corner, pointing between its two edges.
constexpr std::array<float, 4> kCornerDegrees{-45.0f, -135.0f, 135.0f, 45.0f};

// The collider sits on the gun's parent, so switching the gun object alone would leave it as it
// was.
BoxCollider2D* GunCollider(GameObject* gun) {
    Transform* mount = gun ? gun->transform().Parent() : nullptr;
    return mount ? mount->gameObject().GetComponent<BoxCollider2D>() : nullptr;
}
}  // namespace

void BossCornerChargeAndHitBehavior::SetGun(GameObject* gun, bool live) {
    if (!gun) return;
    gun->SetActive(live);
    if (BoxCollider2D* box = GunCollider(gun)) box->SetEnabled(live);
}

void BossCornerChargeAndHitBehavior::OnEnable() {
    // Setup runs once; a later enabling keeps the corner and the round's progress.
    if (firstCornerIdx_ < 0) {
        animator_ = gameObject().GetComponent<Animator>();
        ReadCorners();
        currentCornerIndex_ = firstCornerIdx_ = DrawCorner();
        PlaceOutside(currentCornerIndex_);
    }
    StartMoving();
}

void BossCornerChargeAndHitBehavior::OnDisable() {
    // The phase is over: nothing it left waiting fires in the next one.
    CancelInvoke(kCastHit);
    CancelInvoke(kMoveToNextCorner);
    StopRoutine(kFire);
    // Bars are still here if the phase ends between the warning and the shot.
    for (Ref<GameObject>* bar : {&leftOverlay_, &rightOverlay_})
        if (GameObject* b = bar->Get()) engine().Destroy(*b);
    // A routine stopped during its wait never reaches its own switch-off, so both guns are shut
    // here.
    SetGun(gunLeftParent.Get(), false);
    SetGun(gunRightParent.Get(), false);
    if (Animator* a = animator_.Get()) a->SetBool(kGunsOpen, false);
}

// Uses fixed diagonals instead of the base's aim at the opposite corner, so the turn does not
// depend on the arena's proportions.
Quat BossCornerChargeAndHitBehavior::CornerTurn() const {
    return math::Euler({0.0f, 0.0f, kCornerDegrees[static_cast<std::size_t>(currentCornerIndex_ % 4)]});
}

void BossCornerChargeAndHitBehavior::OnReachedCorner() {
    if (Animator* a = animator_.Get()) a->SetBool(kGunsOpen, true);
}

// Stretches a bar from the boss to the given corner: centred halfway, turned along the line and
// scaled to its length. From (-5, -3) to (5, -3) it sits at (0, -3), at 0 degrees, with an x scale
// of 10.
Ref<GameObject> BossCornerChargeAndHitBehavior::WarningBar(int towardsCorner) {
    const Vec3 from = transform().Position();
    const Vec3 corner = Corner(towardsCorner);
    GameObject& bar = engine().Instantiate(redOverlayPrefab);
    bars_.Add(bar);
    Transform& t = bar.transform();
    const Vec3 middle = (from + Vec3{corner.x, corner.y, from.z}) / 2.0f;
    t.SetPosition({middle.x, middle.y, transform().LocalPosition().z});
    const Vec2 way{corner.x - from.x, corner.y - from.y};
    t.SetRotation(math::Euler({0.0f, 0.0f, std::atan2(way.y, way.x) * math::kRadToDeg}));
    t.SetLocalScale({glm::length(way), t.LocalScale().y, 1.0f});
    return bar;
}

void BossCornerChargeAndHitBehavior::OnTurned() {
    if (!redOverlayPrefab.build) return;
    // Adding 3 is one step back round the four corners, adding 1 is one step on: corner 0 warns
    // towards 3 and 1.
    leftOverlay_ = WarningBar(currentCornerIndex_ + 3);
    rightOverlay_ = WarningBar(currentCornerIndex_ + 1);
    Invoke(kCastHit, overlayDuration, [this] { CastHit(); });
}

// The stay is counted from the shot, not from arrival, and both guns fire together.
void BossCornerChargeAndHitBehavior::CastHit() {
    StartRoutine(Fire(gunLeftParent, leftOverlay_), kFire);
    StartRoutine(Fire(gunRightParent, rightOverlay_), kFire);
    Invoke(kMoveToNextCorner, stayDuration, [this] { MoveToNextCorner(); });
}

// The references are taken by value so that they outlive the caller while the routine waits.
Routine BossCornerChargeAndHitBehavior::Fire(Ref<GameObject> gun, Ref<GameObject> bar) {
    if (GameObject* b = bar.Get()) engine().Destroy(*b);
    SetGun(gun.Get(), true);
    co_await Seconds(kGunSeconds);
    engine().log().Info("Hit cast at corner {0}", currentCornerIndex_);
    SetGun(gun.Get(), false);
}

void BossCornerChargeAndHitBehavior::MoveToNextCorner() {
    if (Animator* a = animator_.Get()) a->SetBool(kGunsOpen, false);
    StartMoving();
    // The index moves on before the next Update reads it as the flight's goal. A round begun at
    // corner 3 visits 0, 1 and 2, and completes on returning to 3.
    currentCornerIndex_ = (currentCornerIndex_ + 1) % 4;
    if (currentCornerIndex_ == firstCornerIdx_) Complete();
}

// Only the effect is played here, and only while this phase is active.
void BossCornerChargeAndHitBehavior::OnTriggerEnter(GameObject& other) {
    if (!IsActiveAndEnabled() || !other.CompareTag(BossPhasesHandler::kHitTag)) return;
    if (ParticleSystem* ps = droneHitPs.Get()) ps->Play();
}

}  // namespace ruvo
