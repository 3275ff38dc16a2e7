// TrainingCalls: what the host's training calls reach in a game that runs the guided training
// types — the host judges on-target state, success rates and repetitions; the game shows and
// records them.
#pragma once

namespace ruvo {

class TrainingCalls {
public:
    virtual ~TrainingCalls() = default;

    virtual void UpdateIsometryIsOnTarget(bool isOnTarget) = 0;
    /// The host's success rate of the isometric hold, in per cent.
    virtual void UpdateIsometrySuccessRateStats(float successRate) = 0;
    virtual void UpdateTempoIsOnTarget(bool isOnTarget) = 0;
    /// The host's success rate of the tempo training, in per cent.
    virtual void UpdateTempoSuccessRateStats(float successRate) = 0;
    /// The host counted one repetition.
    virtual void SetRepHappened() = 0;
};

}  // namespace ruvo
