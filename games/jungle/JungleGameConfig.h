// JungleGameConfig: the Jungle configuration, the shared fields followed by the game's own.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class JungleGameConfig : public DistributionGameConfig {
public:
    /// One of OrientationType, or none.
    OptionalText orientationType;
    /// One of PlatformSensorType, or none.
    OptionalText platformSensorType;
    /// One of the jungle game modes, or none.
    OptionalText gameMode;
    /// One BodySide per set.
    std::vector<OptionalText> setSides;

    void Read(const JsonObjectReader& json) override {
        DistributionGameConfig::Read(json);
        json.Read("orientationType", orientationType);
        json.Read("platformSensorType", platformSensorType);
        json.Read("gameMode", gameMode);
        json.Read("setSides", setSides);
    }
};

}  // namespace ruvo
