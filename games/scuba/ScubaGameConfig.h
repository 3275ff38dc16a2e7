// ScubaGameConfig: the Scuba configuration, the shared fields followed by the game's own.
#pragma once

#include "host/records/Constants.h"
#include "host/records/GameConfig.h"

namespace ruvo {

class ScubaGameConfig : public DifficultyGameConfig, public MoveDirectionSupport {
public:
    /// One of MoveDirection, or none.
    OptionalText direction;

    /// True when `direction` is "TOP".
    bool IsMoveDirectionUp() const override { return Is(direction, MoveDirection::TOP); }

    void Read(const JsonObjectReader& json) override {
        DifficultyGameConfig::Read(json);
        json.Read("direction", direction);
    }
};

}  // namespace ruvo
