/*
 * Turns the force reading into a target height and steers the player's object towards it, with
 * animation, colliders and shadow following along. Initialize resets the state for a match; after
 * that a force only changes targetY, and Update does the moving. UpdateAnimationState goes from
 * ground to jump to glide by his height and the time since the jump began. Target trainings bypass
 * this with a single switch to gliding, which holds until the mode changes or Initialize clears
 * its flag.
 */
#include "games/desert/DesertPlayerController.h"

#include <cmath>

#include "games/desert/DesertRuvoAnimHelper.h"
#include "games/desert/DesertRuvoShadow.h"
#include "host/records/Constants.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

namespace {

constexpr const char* kHitRoutine = "HitLook";
// Half of 65 % of the arena's height: an arena 10 high puts the top at 3.25.
constexpr float kHalfTravelShare = 0.65f * 0.5f;

// Lives as long as the program, so ConfigType can return a reference to it when there is no match.
const OptionalText kNoType;

}  // namespace

void DesertPlayerController::Awake() {
    // Kept as the base for ScalePlayer, so that repeated scalings replace each other instead of
    // multiplying up.
    initialPlayerScale_ = transform().LocalScale();
    approach_.Rest(transform());
}

void DesertPlayerController::Initialize(GameMatch& match, Arena& rect) {
    SetMatch(match);
    GamePlayer::Initialize(MatchContext{.arena = rect});
    isFlying_ = false;
    glidingForMatch_ = false;
    // A guided match before this one may have shrunk him and switched his mode.
    ScalePlayer(1.0f);
    SetTrainingMode(std::nullopt);
    targetX = Is(ConfigType(), TrainingType::REPCOUNT)
                  ? -1.0f
                  : DEFAULT_PLAYER_DISTANCE_FROM_ARENA_LEFT - rect.Width() / 2.0f + 4.0f;
    // Until the first force he stands where no force keeps him.
    targetY = MinYpos();
    if (DesertRuvoShadow* shadow = ruvoShadow.Get()) shadow->Init(*GetMaxMinBounds());
}

const OptionalText& DesertPlayerController::ConfigType() const {
    const GameMatch* running = match();
    return running ? running->config().trainingType : kNoType;
}

float DesertPlayerController::GroundY() const {
    const GameObject* ground = groundPosY.Get();
    return ground ? ground->transform().Position().y : 0.0f;
}

float DesertPlayerController::MaxYpos(bool pure) const {
    const Arena* area = AreaOfMovement();
    const float h = (area ? area->Height() : 0.0f) * kHalfTravelShare;
    const GameMatch* running = match();
    if (pure || !running || !IsTargetTraining(ConfigType())) return h;
    // The added target equals the set's in the guided trainings: the path's top is the middle.
    const float share = running->ConfigTarget() > 0.0f ? running->AddedTarget() / running->ConfigTarget() : 1.0f;
    // With h at 3.25, a share of 0.5 gives 1.625 and a share of 1 gives 0. A configured target of
    // 0 or less counts as a share of 1, which avoids the division.
    return h - h * share;
}

float DesertPlayerController::MinYpos() const { return GroundY() + (IsTargetTraining(ConfigType()) ? 1.0f : 2.5f); }

float DesertPlayerController::GetPlayerNewY(float v) const {
    if (!AreaOfMovement()) return 0.0f;
    const float lo = MinYpos();
    const float hi = MaxYpos(true);
    // An input of −1 gives lo and 1 gives hi. With lo −2 and hi 3.25, an input of 0.5 gives −2 +
    // 1.5 × 5.25 / 2 = 1.9375.
    return lo + (math::Clamp(v, -1.0f, 1.0f) + 1.0f) * (hi - lo) / 2.0f;
}

void DesertPlayerController::MoveByDynamometerForce(float force) {
    if (!acceptInputs) return;
    // A force that yields no value leaves the old target standing, and he keeps moving towards it.
    if (const std::optional<float> v = SingleChannelInput(force)) targetY = GetPlayerNewY(*v);
}

void DesertPlayerController::EnemyHit(const std::string& /*enemyTag*/) {
    // A new hit restarts the look; otherwise the earlier routine would switch the hit layer off
    // while the new one is still showing.
    StopRoutine(kHitRoutine);
    StartRoutine(HitLook(), kHitRoutine);
    if (ParticleSystem* effect = vfx.Get()) effect->Play();
}

Routine DesertPlayerController::HitLook() {
    if (Animator* animator = anim.Get()) {
        animator->SetLayerWeight(kHitLayer, 1.0f);
        animator->SetTrigger(kHit);
    }
    co_await Seconds(hitEffectDuration);
    // Fetched again, as the animator may have gone during the wait.
    if (Animator* animator = anim.Get()) animator->SetLayerWeight(kHitLayer, 0.0f);
}

void DesertPlayerController::ScalePlayer(float originalScaleMultiplier) {
    transform().SetLocalScale(initialPlayerScale_ * originalScaleMultiplier);
}

Vec3 DesertPlayerController::GetTarget() const { return {targetX, targetY, transform().LocalPosition().z}; }

void DesertPlayerController::Update() {
    UpdateAnimationState();
    if (acceptInputs) Move(engine().time().DeltaTime());
}

void DesertPlayerController::SetColliders(bool flying) {
    if (Collider2D* walk = colliderWalk.Get()) walk->SetEnabled(!flying);
    if (Collider2D* fly = colliderFly.Get()) fly->SetEnabled(flying);
}

void DesertPlayerController::UpdateAnimationState() {
    Animator* animator = anim.Get();
    DesertRuvoAnimHelper* helper = animHelper.Get();
    DesertRuvoShadow* shadow = ruvoShadow.Get();
    auto setBool = [animator](const char* name, bool value) {
        if (animator) animator->SetBool(name, value);
    };
    auto setOnAir = [shadow](bool onAir) {
        if (shadow) shadow->UpdateIsOnAir(onAir);
    };

    // Tests trainingType, not the match's configured type that MinYpos and MaxYpos use. The flag
    // makes the switch happen once, so the triggers don't fire every frame.
    if (IsTargetTraining(trainingType)) {
        if (glidingForMatch_) return;
        glidingForMatch_ = true;
        isFlying_ = true;
        setBool(kJumping, true);
        setBool(kFlying, true);
        setOnAir(true);
        SetColliders(true);
        if (animator) animator->SetTrigger(kDeltaOpen);
        if (helper) helper->DeltaPlaneFlyingStarted();
        return;
    }

    const float groundLocalY = groundPosY ? groundPosY->transform().LocalPosition().y : 0.0f;
    // Being an absolute distance, it also counts him as in the air when he is more than kOnGround
    // below the ground.
    const float a = std::fabs(transform().LocalPosition().y - groundLocalY);
    if (a <= kOnGround) {
        if (helper) {
            // Must be read before SetIsGrounded and the resets below, which wipe out the signs
            // that he was in the air.
            const bool landing = !helper->isGrounded() || isJumping_ || isFlying_;
            helper->SetIsGrounded(true);
            if (isFlying_) helper->DeltaPlaneFlyingStoped();
            if (landing) helper->TouchedGround();
        }
        setOnAir(false);
        isJumping_ = false;
        isFlying_ = false;
        setBool(kJumping, false);
        setBool(kFlying, false);
        SetColliders(false);
    } else if (!isJumping_) {
        isJumping_ = true;
        jumpStartTime_ = engine().time().Now();
        if (helper) {
            helper->PlayJumpPS();
            helper->SetIsGrounded(a < kLowJump);
        }
        setOnAir(true);
        setBool(kJumping, true);
        SetColliders(true);
    } else if (engine().time().Now() - jumpStartTime_ >= static_cast<double>(MaxSecondsOfJumpIdle)) {
        isJumping_ = false;
        // With isJumping_ cleared, a player who stays up passes through the jump branch and
        // arrives here again; this test keeps the opening to once per flight.
        if (!isFlying_) {
            if (animator) animator->SetTrigger(kDeltaOpen);
            if (helper) helper->DeltaPlaneFlyingStarted();
        }
        isFlying_ = true;
        setBool(kFlying, true);
        setOnAir(true);
        SetColliders(true);
    }
}

void DesertPlayerController::Move(float deltaTime) {
    const Vec3 now = approach_.Step(transform(), {targetX, targetY}, deltaTime, {speed, rotationSpeed, rotationDamping});
    // The shadow takes its place from the animated figure when there is one, but the height from
    // the step just made.
    if (DesertRuvoShadow* shadow = ruvoShadow.Get())
        shadow->UpdatePos(animHelper ? animHelper->transform().Position() : transform().Position(), now.y);
}

}  // namespace ruvo
