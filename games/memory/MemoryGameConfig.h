// MemoryGameConfig: the Memory configuration, the shared fields followed by the game's own.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class MemoryGameConfig : public DifficultyGameConfig {
public:
    /// One of PlatformSensorType, or none.
    OptionalText platformSensorType;

    void Read(const JsonObjectReader& json) override {
        DifficultyGameConfig::Read(json);
        json.Read("platformSensorType", platformSensorType);
    }
};

}  // namespace ruvo
