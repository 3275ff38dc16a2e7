// ScubaGameConfig: the Scuba configuration, the base fields followed by the game's own.
#pragma once

#include "host/records/Constants.h"
#include "host/records/GameConfig.h"

namespace ruvo {

class ScubaGameConfig : public GameConfig, public MoveDirectionSupport {
public:
    /// From DifficultyMin to DifficultyMax; kept as sent, clamped where it is mapped.
    float difficulty = 0.0f;
    /// One of MoveDirection, or none.
    Text direction;

    /// True when `direction` is "TOP".
    bool IsMoveDirectionUp() const override { return Is(direction, MoveDirection::TOP); }

    void Read(const JsonObjectReader& json) override {
        GameConfig::Read(json);
        json.Read("difficulty", difficulty);
        json.Read("direction", direction);
    }
};

}  // namespace ruvo
