/*
 * Turns the host's single force into the diver's target depth and eases him towards it each frame.
 * Initialize takes his x, direction and first depth from the match's configuration; after that
 * MoveByDynamometerForce rewrites targetY and Update approaches it. HalfTravel ties the forced
 * depths and both bounds to the arena's height. Hit looks run beside the movement as two named
 * routines that touch only the animator.
 */
#include "games/scuba/ScubaPlayerController.h"

#include "games/scuba/ScubaGameConfig.h"
#include "host/records/Constants.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {

namespace {

constexpr const char* kHitRoutine = "HitLook";
constexpr const char* kElectroRoutine = "Electrocution";
constexpr float kHalfTravelShare = 0.65f * 0.5f;

}  // namespace

void ScubaPlayerController::Awake() {
    // Kept once, so ScalePlayer multiplies the scene's size and not its own last result.
    initialPlayerScale_ = transform().LocalScale();
    approach_.Rest(transform());
}

void ScubaPlayerController::Initialize(GameMatch& match, Arena& rect) {
    SetMatch(match);
    GamePlayer::Initialize(MatchContext{.arena = rect});
    // A guided match before this one may have shrunk him.
    ScalePlayer(1.0f);
    const GameConfig& config = match.config();
    targetX = Is(config.trainingType, TrainingType::REPCOUNT) ? -1.0f
                                                              : DEFAULT_PLAYER_DISTANCE_FROM_ARENA_LEFT - rect.Width() / 2.0f;
    const auto* directed = dynamic_cast<const MoveDirectionSupport*>(&config);
    // A configuration without MoveDirectionSupport counts as downward.
    moveUpwards_ = directed && directed->IsMoveDirectionUp();
    // From the magnitude, so a second match of either direction starts on its own side.
    targetY = moveUpwards_ ? -kStartDepth : kStartDepth;
}

float ScubaPlayerController::HalfTravel() const {
    const Arena* area = AreaOfMovement();
    // An arena 11 high gives 3.575; without an arena the travel is 0.
    return (area ? area->Height() : 0.0f) * kHalfTravelShare;
}

float ScubaPlayerController::MaxYpos(bool pure) const {
    const float h = HalfTravel();
    const GameMatch* running = match();
    if (pure || !running || !IsTargetTraining(running->config().trainingType)) return h;
    // The added target equals the set's in the guided trainings: the band's top is the middle.
    const float share = running->ConfigTarget() > 0.0f ? running->AddedTarget() / running->ConfigTarget() : 1.0f;
    // A share of 0.25 leaves 0.75 h. A set target of 0 or less counts as share 1, which avoids the
    // division and puts the top at 0.
    return h - h * share;
}

float ScubaPlayerController::MinYpos() const { return -HalfTravel(); }

float ScubaPlayerController::GetPlayerNewY(float v) const {
    // Downwards, v = 0.5 becomes −0.5, which is −1.7875 in an arena 11 high.
    const float directed = math::Clamp(moveUpwards_ ? v : -v, -1.0f, 1.0f);
    return directed * HalfTravel();
}

void ScubaPlayerController::MoveByDynamometerForce(float force) {
    if (!acceptInputs) return;
    // When the input yields no value, he keeps his last target depth.
    if (const std::optional<float> v = SingleChannelInput(force)) targetY = GetPlayerNewY(*v);
}

void ScubaPlayerController::EnemyHit(const std::string& enemyTag) {
    engine().log().Info("scuba diver hit by '{}'", enemyTag);
    if (enemyTag == kElectroTag) {
        // Restarting counts the 0.3 s from the latest sting; otherwise the earlier routine would
        // clear the flag too soon.
        StopRoutine(kElectroRoutine);
        StartRoutine(Electrocution(), kElectroRoutine);
        return;
    }
    StopRoutine(kHitRoutine);
    StartRoutine(HitLook(), kHitRoutine);
    if (ParticleSystem* effect = vfx.Get()) effect->Play();
}

Routine ScubaPlayerController::Electrocution() {
    if (Animator* animator = anim.Get()) animator->SetBool(kElectrocuted, true);
    co_await Seconds(kElectrocutedSeconds);
    if (Animator* animator = anim.Get()) animator->SetBool(kElectrocuted, false);
}

Routine ScubaPlayerController::HitLook() {
    if (Animator* animator = anim.Get()) animator->SetLayerWeight(kHitLayer, 1.0f);
    co_await Seconds(hitEffectDuration);
    if (Animator* animator = anim.Get()) animator->SetLayerWeight(kHitLayer, 0.0f);
}

void ScubaPlayerController::ScalePlayer(float originalScaleMultiplier) {
    transform().SetLocalScale(initialPlayerScale_ * originalScaleMultiplier);
}

Vec3 ScubaPlayerController::GetTarget() const { return {targetX, targetY, transform().LocalPosition().z}; }

void ScubaPlayerController::Update() {
    approach_.Step(transform(), {targetX, targetY}, engine().time().DeltaTime(), {speed, rotationSpeed, rotationDamping});
}

}  // namespace ruvo
