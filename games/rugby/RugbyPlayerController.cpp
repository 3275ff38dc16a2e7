/*
 * Turns platform forces into a target place and shows the run that follows. MoveByPlatformForces
 * only sets targetX and targetY; the step itself is left to BalanceRider::Update. Update stores
 * the place held before that step, and Lean divides the difference by the frame time to set the
 * animation's speed. Initialize must come first for the match's configuration to count.
 */
#include "games/rugby/RugbyPlayerController.h"

#include <algorithm>
#include <cmath>

#include "games/rugby/RugbyMatch.h"
#include "input/AxisMapping.h"
#include "host/records/Constants.h"
#include "input/ForceUtils.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {
namespace {

// Way left on an axis below which he keeps his facing.
constexpr float kTurnThreshold = 0.05f;
constexpr float kStillSpeed = 1e-5f;

}  // namespace

void RugbyPlayerController::Initialize(const GameContext<RugbyTypes>& context) {
    GamePlayer::Initialize(context);
    match_ = context.Match();
}

const RugbyGameConfig* RugbyPlayerController::config() const {
    const RugbyMatch* match = match_.Get();
    return match ? &match->Config() : nullptr;
}

float RugbyPlayerController::Reach() const { return AreaOfMovement() ? AreaOfMovement()->Width() / 2.0f : 0.0f; }

void RugbyPlayerController::MoveByPlatformForces(const PlatformForces& forces) {
    if (!acceptInputs) return;
    const Arena* arena = AreaOfMovement();
    if (!arena) {
        targetX = 0.0f;
        targetY = 0.0f;
        return;
    }
    const RugbyGameConfig* running = config();
    const OptionalText sensor = running ? running->platformSensorType : OptionalText();
    const float x = HorizontalTarget(ForceUtils::LeftRight(forces), arena->Width() / 2.0f);
    const float y = VerticalTarget(ForceUtils::ForwardBackward(forces, sensor), arena->Height() / 2.0f);
    // Forces or an arena that are not numbers give no place to go: keep the last one.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const OrientationTypeEnum orientation =
        OrientationType::GetOrientationTypeEnum(running ? running->orientationType : OptionalText());
    // VERTICAL leaves targetX as it was, BOTH passes this test and the next, and the remaining
    // orientations pass this one alone.
    if (orientation != OrientationTypeEnum::VERTICAL) targetX = x;
    if (orientation == OrientationTypeEnum::VERTICAL || orientation == OrientationTypeEnum::BOTH) targetY = y;
}

void RugbyPlayerController::Update() {
    // Must precede the base step: stored after it, the difference in Lean would be zero and he
    // would seem to stand still.
    lastPosition = transform().LocalPosition();
    BalanceRider::Update();
}

void RugbyPlayerController::Lean(Vec2 wayToGo, float deltaTime) {
    Transform& t = transform();
    // The longer axis sets the speed, not the diagonal: 0.03 by 0.04 units in 0.02 s gives 2 units
    // per second.
    const Vec3 moved = t.LocalPosition() - lastPosition;
    // A frozen frame (paused, or after the match end) takes no time: he stands still.
    const float runSpeed = deltaTime > 0.0f ? std::max(std::abs(moved.x), std::abs(moved.y)) / deltaTime : 0.0f;
    if (Animator* a = anim.Get()) {
        a->SetSpeed(runSpeed);
        if (runSpeed <= kStillSpeed) a->Play(kRunState, 0, 0.0f);
    }
    if (std::abs(wayToGo.x) > kTurnThreshold || std::abs(wayToGo.y) > kTurnThreshold) {
        const Vec3 forward = math::Rotate(t.LocalRotation(), {0.0f, 0.0f, 1.0f});
        // The up vector is the reversed way, so the picture's lower edge leads: a way of (1, 0)
        // gives an up of (-1, 0).
        t.SetLocalRotation(math::LookRotation(forward, {-wayToGo.x, -wayToGo.y, 0.0f}));
    }
}

void RugbyPlayerController::ShowEffect(const Template& effect) {
    if (!effect.build) return;
    Transform* parent = transform().Parent();
    GameObject& copy = engine().Instantiate(effect, parent);
    // Both places are local to the same parent, so they add up: for a player at (2, 1) an offset
    // of (0, 0.3) gives (2, 1.3).
    copy.transform().SetLocalPosition(transform().LocalPosition() + copy.transform().LocalPosition());
    if (ParticleSystem* burst = copy.GetComponent<ParticleSystem>()) burst->Play();
    engine().DestroyAfter(copy, kEffectSeconds);
}

}  // namespace ruvo
