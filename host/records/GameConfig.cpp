#include "host/records/GameConfig.h"

#include <cmath>

#include "platform/Numeric.h"

namespace ruvo {

void ActivitySetConfig::Read(const JsonObjectReader& json) {
    json.Read("target", target);
    json.Read("errorMargin", errorMargin);
}

void TempoTrainingConfig::Read(const JsonObjectReader& json) {
    json.Read("concentric", concentric);
    json.Read("hold", hold);
    json.Read("eccentric", eccentric);
    json.Read("pause", pause);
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
}

}  // namespace ruvo
