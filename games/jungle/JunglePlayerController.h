// JunglePlayerController: Ruvo on the river, steered inside the arena by the inputs the game
// mode names (see JungleGameModeEnum): the single force drives his height, the platforms his
// side or, by the orientation, both. He glides there at rate 16 (see BalanceRider), leans into
// the way still to go, tells his animator how far he still has to go sideways ("deltaX") and
// looks round every 10 s.
#pragma once

#include <string_view>

#include "games/jungle/JungleGameConfig.h"
#include "input/BalanceRider.h"

namespace ruvo {

class Animator;
class JungleMatch;
class ParticleSystem;

class JunglePlayerController : public BalanceRider {
public:
    /// The name the scene gives Ruvo's object: fruits and enemies react to it only.
    static constexpr const char* kObjectName = "BrambleRuvo";
    static constexpr const char* kDeltaX = "deltaX";
    static constexpr const char* kTurnTrigger = "turn";
    static constexpr const char* kHitTrigger = "hit";
    /// Share of the arena's height the height band spans on each side of its middle.
    static constexpr float kHeightBand = 0.3f;

    JunglePlayerController() : BalanceRider(0.0f, 16.0f) {}

    Ref<Animator> anim;
    Ref<ParticleSystem> shineVfx;
    Ref<ParticleSystem> hitVfx;
    float ruvoTurnEverySeconds = 10.0f;

    /// Once the match has started: its mode, the first set's target and, where the side is
    /// fixed (SINGLE_CHANNEL, or VERTICAL platforms), the first set's side.
    void MatchStarted(const JungleMatch& match);
    /// Every later set: its target force (a target of 0 or below, or none, keeps the last
    /// height in place) and its side.
    void SetNewConfigTarget(float target) { configTarget_ = target; }
    void SetNewSide(std::string_view side);

    /// The host's single force, in every mode: the height within the band, 0 at its bottom and
    /// the set's target or more at its top (the reverse in FORCE_PLATORM_AND_SENS).
    void MoveBySingleChannelInput(float input);
    void MoveByDynamometerForce(float force) override { MoveBySingleChannelInput(force); }
    /// The platforms: the side by the left-right balance, the height by up/down, as the mode
    /// and orientation allow.
    void MoveByPlatformForces(const PlatformForces& forces) override;

    void CollectedItem();
    void PlayerHit();

    /// -v × w / 2 and v × 0.3 × h (v clamped to [-1, 1]); 0 without an arena.
    float GetPlayerNewX(float v) const;
    float GetPlayerNewY(float v) const;
    float Reach() const override;
    /// Half the height of the band Ruvo's height keeps within.
    float HeightReach() const;

protected:
    void Lean(Vec2 wayToGo, float deltaTime) override;
    void Update() override;

private:
    float configTarget_ = 0.0f;
    double nextRuvoTurnAt_ = 0.0;
    JungleGameModeEnum mode_ = JungleGameModeEnum::SINGLE_CHANNEL;
    OrientationTypeEnum orientation_ = OrientationTypeEnum::HORIZONTAL;
    OptionalText sensorType_;
};

}  // namespace ruvo
