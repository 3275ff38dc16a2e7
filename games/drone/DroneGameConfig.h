// DroneGameConfig: the Drone configuration, the shared fields followed by the game's own.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class DroneGameConfig : public DistributionGameConfig {
public:
    /// One of the drone spawn patterns, or none.
    OptionalText spawnPattern;
    /// One of PlatformSensorType, or none.
    OptionalText platformSensorType;

    void Read(const JsonObjectReader& json) override {
        DistributionGameConfig::Read(json);
        json.Read("spawnPattern", spawnPattern);
        json.Read("platformSensorType", platformSensorType);
    }
};

}  // namespace ruvo
