// JungleGameConfig: the Jungle configuration, the shared fields followed by the game's own.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class JungleGameConfig : public DistributionGameConfig {
public:
    /// One of OrientationType, or none.
    Text orientationType;
    /// One of PlatformSensorType, or none.
    Text platformSensorType;
    /// One of the jungle game modes, or none.
    Text gameMode;
    /// One BodySide per set.
    std::vector<Text> setSides;

    void Read(const JsonObjectReader& json) override {
        DistributionGameConfig::Read(json);
        json.Read("orientationType", orientationType);
        json.Read("platformSensorType", platformSensorType);
        json.Read("gameMode", gameMode);
        json.Read("setSides", setSides);
    }
};

}  // namespace ruvo
