// RepCountController: places the repetition bubble next to the player for a repetition-count
// set and answers the host's counted repetitions: the bubble bursts (unless the player already
// burst it) and re-forms kReformSeconds later. Touching alone never counts; the count lives in
// the match.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace ruvo {

class Arena;
class GameConfig;
class GameObject;
class RepCountCollectable;
class TrainingSupport;

class RepCountController : public Component {
public:
    /// Game seconds between a counted repetition and the bubble re-forming.
    static constexpr float kReformSeconds = 0.2f;
    /// Freed contents are removed this far beyond the arena's left edge.
    static constexpr float kFreedBeyondLeftEdge = 4.0f;
    /// The bubble stands this far to the right of the player's target.
    static constexpr float kAheadOfPlayer = 0.5f;

    /// Set with the scene: the bubble, and the markers whose local y is its height for a
    /// movement up and down (either may be missing).
    Ref<RepCountCollectable> collectable;
    Ref<GameObject> posDirectionUp;
    Ref<GameObject> posDirectionDown;

    /// At match start and every set start of a repetition-count match: shows the bubble and
    /// places it next to `player`, for the direction of `config` (up unless it says down).
    void MatchStarted(const TrainingSupport& player, const GameConfig& config, const Arena& arena);
    /// The host counted a repetition; nothing unless the bubble was placed for this match.
    void RNDidRepetition();
    /// A match of another type: the bubble is put away until it is placed again.
    void Withdraw();
    bool placed() const { return placed_; }

private:
    Routine ReformAfterRepetition();

    bool placed_ = false;
};

}  // namespace ruvo
