// DesertGameConfig: the Desert configuration, the base fields followed by the game's own.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class DesertGameConfig : public GameConfig {
public:
    /// From DifficultyMin to DifficultyMax; kept as sent, clamped where it is mapped.
    float difficulty = 0.0f;

    void Read(const JsonObjectReader& json) override {
        GameConfig::Read(json);
        json.Read("difficulty", difficulty);
    }
};

}  // namespace ruvo
