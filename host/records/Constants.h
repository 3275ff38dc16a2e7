// The text constants that travel inside the host's records, and their conversions. Texts are
// compared exactly and case-sensitively.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

/// `trainingType` of a configuration.
struct TrainingType {
    static constexpr std::string_view PLAIN = "PLAIN";
    static constexpr std::string_view REPCOUNT = "REPCOUNT";
    static constexpr std::string_view ISOMETRY = "ISOMETRY";
    static constexpr std::string_view TEMPO = "TEMPO";
};

/// `platformSensorType`: the kind of force platform in use.
struct PlatformSensorType {
    static constexpr std::string_view PLATES = "PLATES";
    static constexpr std::string_view PLATES_XL = "PLATES_XL";
    static constexpr std::string_view PRISMS = "PRISMS";
    static constexpr std::string_view PRISMS_XL = "PRISMS_XL";

    /// The range-of-interest size of the up/down channels: 0.3 for prisms, 0.5 for anything
    /// else, none included.
    static float GetRangeOfInterestSizePerSensor(const std::optional<std::string>& sensorType);
};

enum class OrientationTypeEnum { UNKNOWN = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };

/// `orientationType`: which platform axes steer the player.
struct OrientationType {
    static constexpr std::string_view UNKNOWN = "UNKNOWN";
    static constexpr std::string_view VERTICAL = "VERTICAL";
    static constexpr std::string_view HORIZONTAL = "HORIZONTAL";
    static constexpr std::string_view BOTH = "BOTH";

    /// The enumeration of `orientation`; any other text, and none, is HORIZONTAL.
    static OrientationTypeEnum GetOrientationTypeEnum(const std::optional<std::string>& orientation);
};

/// The body side a set trains.
struct BodySide {
    static constexpr std::string_view NONE = "NONE";
    static constexpr std::string_view LEFT = "LEFT";
    static constexpr std::string_view RIGHT = "RIGHT";
};

/// `direction`: which way the player travels.
struct MoveDirection {
    static constexpr std::string_view TOP = "TOP";
    static constexpr std::string_view DOWN = "DOWN";
};

/// A configuration that fixes a direction of travel.
class MoveDirectionSupport {
public:
    virtual bool IsMoveDirectionUp() const = 0;

protected:
    ~MoveDirectionSupport() = default;
};

/// True when `text` is present and equal to `constant`.
inline bool Is(const std::optional<std::string>& text, std::string_view constant) {
    return text && *text == constant;
}

/// "ISOMETRY" or "TEMPO": the trainings scored by a success percentage against a target.
inline bool IsTargetTraining(const std::optional<std::string>& trainingType) {
    return Is(trainingType, TrainingType::ISOMETRY) || Is(trainingType, TrainingType::TEMPO);
}

}  // namespace ruvo
