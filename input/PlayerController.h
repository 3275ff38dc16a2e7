// PlayerController: the base of the players steered by one force that sets their height and
// that run the training types; the training controller drives them through TrainingSupport.
// The other games' players derive from GamePlayer and follow the same arithmetic (ForceUtils,
// RangeTransformer, AxisMapping).
#pragma once

#include <optional>
#include <string>

#include "input/GamePlayer.h"
#include "input/TrainingSupport.h"
#include "match/GameMatch.h"
#include "platform/Event.h"
#include "platform/Json.h"
#include "platform/Ref.h"

namespace ruvo {

class PlayerController : public GamePlayer, public TrainingSupport {
public:
    /// The fixed horizontal place of the player in the side-scrolling games: this many units to
    /// the right of the arena's left edge.
    static constexpr float DEFAULT_PLAYER_DISTANCE_FROM_ARENA_LEFT = 4.0f;

    /// The raw single-channel force, before it is mapped to a height.
    Event<float> OnSingleChannelInputChanged;

    /// The player was hit by an enemy with this tag.
    virtual void EnemyHit(const std::string& enemyTag) = 0;

    /// Keeps the match's training type; a player that changes with it extends this.
    void SetTrainingMode(const OptionalText& type) override { trainingType = type; }

    /// The running match, set when the player is readied for it; nullptr before.
    GameMatch* match() const { return match_.Get(); }
    void SetMatch(GameMatch& match) { match_ = match; }

protected:
    /// Announces a single-channel force, then scales it against the match's target range
    /// (ConfigAddedTargetSum) onto [-1, 1]. Empty without a match or with a target of 0: the
    /// player keeps its target.
    std::optional<float> SingleChannelInput(float force);

    /// The match's training type, as given to SetTrainingMode.
    OptionalText trainingType;

private:
    Ref<GameMatch> match_;
};

}  // namespace ruvo
