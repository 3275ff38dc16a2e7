// JungleGameConfig: the Jungle configuration, the shared fields followed by the game's own: which
// input drives which axis (the game mode and the orientation), the sensor kind and the side each
// set trains.
#pragma once

#include <string_view>

#include "host/records/Constants.h"
#include "host/records/GameConfig.h"
#include "input/RangeTransformer.h"

namespace ruvo {

/// Which inputs steer Ruvo: the single force drives the height (SINGLE_CHANNEL); the platforms
/// drive what the orientation names (FORCE_PLATFORMS); the platforms the side and the single
/// force the height, inverted (FORCE_PLATORM_AND_SENS).
enum class JungleGameModeEnum { SINGLE_CHANNEL = 0, FORCE_PLATFORMS = 1, FORCE_PLATORM_AND_SENS = 2 };

struct JungleGameMode {
    static constexpr std::string_view SINGLE_CHANNEL = "SINGLE_CHANNEL";
    static constexpr std::string_view FORCE_PLATFORMS = "FORCE_PLATFORMS";
    /// Spelled as the host sends it.
    static constexpr std::string_view FORCE_PLATORM_AND_SENS = "FORCE_PLATORM_AND_SENS";

    /// Exact comparison; any other text, and none, is SINGLE_CHANNEL.
    static JungleGameModeEnum GetJungleGameModeEnum(const OptionalText& gameMode) {
        if (Is(gameMode, FORCE_PLATFORMS)) return JungleGameModeEnum::FORCE_PLATFORMS;
        if (Is(gameMode, FORCE_PLATORM_AND_SENS)) return JungleGameModeEnum::FORCE_PLATORM_AND_SENS;
        return JungleGameModeEnum::SINGLE_CHANNEL;
    }
};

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

    OrientationTypeEnum GetOrientationTypeEnum() const {
        return OrientationType::GetOrientationTypeEnum(orientationType);
    }
    JungleGameModeEnum GetGameModeEnum() const { return JungleGameMode::GetJungleGameModeEnum(gameMode); }
    /// Travel speed of everything that comes along the river, in units per second: 4 at
    /// difficulty 1 to 11 at 10, the difficulty clamped (not truncated: 5.5 gives 7.5).
    float GetMoveSpeed() const {
        return RangeTransformer::TransformRange(difficulty, DifficultyMin, DifficultyMax, 4.0f, 11.0f);
    }
    /// The side set `index` trains: its entry of setSides, or NONE where it has none.
    std::string_view SideOfSet(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= setSides.size() || !setSides[index]) return BodySide::NONE;
        return *setSides[index];
    }
};

}  // namespace ruvo
