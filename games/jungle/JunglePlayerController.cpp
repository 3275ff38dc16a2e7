/*
 * Turns the host's force readings into a target side and height for Ruvo, which BalanceRider then
 * glides him towards. MatchStarted has to come first, since the mode, orientation, sensor type and
 * set target it stores decide what each input may move. The input methods only write targetX and
 * targetY; Update adds the timed look round.
 */
#include "games/jungle/JunglePlayerController.h"

#include <cmath>

#include "games/jungle/JungleMatch.h"
#include "input/AxisMapping.h"
#include "input/ForceUtils.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {
namespace {

// Degrees of roll allowed per unit of sideways way still to go.
constexpr float kRollPerUnit = 35.0f;

}  // namespace

void JunglePlayerController::MatchStarted(const JungleMatch& match) {
    const JungleGameConfig& config = match.Config();
    mode_ = config.GetGameModeEnum();
    orientation_ = config.GetOrientationTypeEnum();
    sensorType_ = config.platformSensorType;
    configTarget_ = match.GetCurrentSetTarget();
    // Platform forces leave targetX alone in SINGLE_CHANNEL, and in FORCE_PLATFORMS with VERTICAL,
    // so there the set's side has to place him.
    if (mode_ == JungleGameModeEnum::SINGLE_CHANNEL || orientation_ == OrientationTypeEnum::VERTICAL)
        SetNewSide(config.SideOfSet(0));
}

void JunglePlayerController::SetNewSide(std::string_view side) {
    // RIGHT gives v = -1 and so x = +5 in an arena 10 wide; any other side, NONE included, gives
    // -5.
    targetX = GetPlayerNewX(side == BodySide::RIGHT ? -1.0f : 1.0f);
}

float JunglePlayerController::Reach() const { return AreaOfMovement() ? AreaOfMovement()->Width() / 2.0f : 0.0f; }

float JunglePlayerController::HeightReach() const {
    return AreaOfMovement() ? kHeightBand * AreaOfMovement()->Height() : 0.0f;
}

float JunglePlayerController::GetPlayerNewX(float v) const { return HorizontalTarget(v, Reach()); }

float JunglePlayerController::GetPlayerNewY(float v) const { return VerticalTarget(v, HeightReach()); }

void JunglePlayerController::MoveBySingleChannelInput(float input) {
    if (!acceptInputs) return;
    // A set without a usable target gives the force no scale: the height stays where it is.
    if (!(configTarget_ > 0.0f)) return;
    const std::optional<float> level = ForceUtils::SingleChannel(input, configTarget_);
    if (!level || !std::isfinite(*level)) return;
    // In this mode pressing harder takes him down: no force is the top of the band, the set's
    // target its bottom.
    const float n = mode_ == JungleGameModeEnum::FORCE_PLATORM_AND_SENS ? -*level : *level;
    targetY = GetPlayerNewY(n);
}

void JunglePlayerController::MoveByPlatformForces(const PlatformForces& forces) {
    if (!acceptInputs) return;
    const float x = GetPlayerNewX(ForceUtils::LeftRight(forces));
    const float y = GetPlayerNewY(ForceUtils::ForwardBackward(forces, sensorType_));
    // SINGLE_CHANNEL matches neither branch below, so platform forces then move nothing.
    bool moveX = false;
    bool moveY = false;
    if (mode_ == JungleGameModeEnum::FORCE_PLATORM_AND_SENS) {
        moveX = true;
    } else if (mode_ == JungleGameModeEnum::FORCE_PLATFORMS) {
        moveX = orientation_ == OrientationTypeEnum::HORIZONTAL || orientation_ == OrientationTypeEnum::BOTH;
        moveY = orientation_ == OrientationTypeEnum::VERTICAL || orientation_ == OrientationTypeEnum::BOTH;
    }
    // Forces that are not numbers give no place to go: keep the last one.
    if (moveX && std::isfinite(x)) targetX = x;
    if (moveY && std::isfinite(y)) targetY = y;
}

void JunglePlayerController::Lean(Vec2 wayToGo, float deltaTime) {
    // A way of 0.237 is sent as -0.23: sign turned, limited to 1 either way, cut to two decimals.
    if (Animator* a = anim.Get())
        a->SetFloat(kDeltaX, std::trunc(math::Clamp(-wayToGo.x, -1.0f, 1.0f) * 100.0f) / 100.0f);
    LeanInto(transform(), wayToGo, deltaTime, kRollPerUnit);
}

void JunglePlayerController::Update() {
    BalanceRider::Update();
    const double now = engine().time().Now();
    if (now < nextRuvoTurnAt_) return;
    // Counted from this frame and not from the time that was due, so a long stall brings one look
    // round, not several.
    nextRuvoTurnAt_ = now + static_cast<double>(ruvoTurnEverySeconds);
    if (Animator* a = anim.Get()) a->SetTrigger(kTurnTrigger);
}

void JunglePlayerController::CollectedItem() {
    if (ParticleSystem* vfx = shineVfx.Get()) vfx->Play();
}

void JunglePlayerController::PlayerHit() {
    if (ParticleSystem* vfx = hitVfx.Get()) vfx->Play();
    if (Animator* a = anim.Get()) a->SetTrigger(kHitTrigger);
}

}  // namespace ruvo
