#include "host/records/GameConfig.h"

#include <cmath>

#include "host/records/Constants.h"
#include "platform/Numeric.h"

namespace ruvo {

// Finite fields can still give an infinite derived value (3e38 + 3e38); such a record is refused
// like any other number out of range, so no infinity reaches the games' timing and targets.

void ActivitySetConfig::Read(const JsonObjectReader& json) {
    json.Read("target", target);
    json.Read("errorMargin", errorMargin);
    if (!std::isfinite(Margin())) throw MalformedInput("setConfigs: target × errorMargin is beyond the float range");
}

void TempoTrainingConfig::Read(const JsonObjectReader& json) {
    json.Read("concentric", concentric);
    json.Read("hold", hold);
    json.Read("eccentric", eccentric);
    json.Read("pause", pause);
    if (!std::isfinite(FullDuration()))
        throw MalformedInput("tempoTrainingConfig: the phases add up beyond the float range");
}

int GameConfig::TargetReps() const { return TruncateToInt(std::floor(targetReps)); }

void GameConfig::Read(const JsonObjectReader& json) {
    json.Read("durationSec", durationSec);
    json.Read("isActivity", isActivity);
    json.Read("trainingType", trainingType);
    json.ReadRecord("tempoTrainingConfig", tempoTrainingConfig);
    json.Read("setErrorMargins", setErrorMargins);
    json.ReadRecords("setConfigs", setConfigs);
    json.Read("targetReps", targetReps);
    json.Read("lowGraphics", lowGraphics);
    // "ISOMETRY" and "TEMPO" scale a single force against twice the set's target.
    if (IsTargetTraining(trainingType))
        for (const ActivitySetConfig& set : setConfigs)
            if (!std::isfinite(set.target + set.target))
                throw MalformedInput("setConfigs: a target doubled for " + *trainingType + " is beyond the float range");
}

void DifficultyGameConfig::Read(const JsonObjectReader& json) {
    GameConfig::Read(json);
    json.Read("difficulty", difficulty);
}

void DistributionGameConfig::Read(const JsonObjectReader& json) {
    DifficultyGameConfig::Read(json);
    json.Read("distributionLeft", distributionLeft);
    json.Read("distributionRight", distributionRight);
}

}  // namespace ruvo
