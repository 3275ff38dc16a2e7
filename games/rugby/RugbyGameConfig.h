// RugbyGameConfig: the Rugby configuration, the shared fields followed by the game's own.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class RugbyGameConfig : public DistributionGameConfig {
public:
    /// One of OrientationType, or none.
    OptionalText orientationType;
    /// One of PlatformSensorType, or none.
    OptionalText platformSensorType;

    void Read(const JsonObjectReader& json) override {
        DistributionGameConfig::Read(json);
        json.Read("orientationType", orientationType);
        json.Read("platformSensorType", platformSensorType);
    }
};

}  // namespace ruvo
