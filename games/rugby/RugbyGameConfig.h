// RugbyGameConfig: the Rugby configuration, the base fields followed by the game's own.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class RugbyGameConfig : public GameConfig {
public:
    /// From DifficultyMin to DifficultyMax; kept as sent, clamped where it is mapped.
    float difficulty = 0.0f;
    float distributionLeft = 0.0f;
    float distributionRight = 0.0f;
    /// One of OrientationType, or none.
    Text orientationType;
    /// One of PlatformSensorType, or none.
    Text platformSensorType;

    void Read(const JsonObjectReader& json) override {
        GameConfig::Read(json);
        json.Read("difficulty", difficulty);
        json.Read("distributionLeft", distributionLeft);
        json.Read("distributionRight", distributionRight);
        json.Read("orientationType", orientationType);
        json.Read("platformSensorType", platformSensorType);
    }
};

}  // namespace ruvo
