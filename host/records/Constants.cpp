/*
 * Maps the host's optional texts to a number or an enumerator; absent or unrecognised text falls
 * through to a default instead of failing.
 */
#include "host/records/Constants.h"

namespace ruvo {

float PlatformSensorType::GetRangeOfInterestSizePerSensor(const std::optional<std::string>& sensorType) {
    return Is(sensorType, PRISMS) || Is(sensorType, PRISMS_XL) ? 0.3f : 0.5f;
}

OrientationTypeEnum OrientationType::GetOrientationTypeEnum(const std::optional<std::string>& orientation) {
    if (Is(orientation, UNKNOWN)) return OrientationTypeEnum::UNKNOWN;
    if (Is(orientation, VERTICAL)) return OrientationTypeEnum::VERTICAL;
    if (Is(orientation, BOTH)) return OrientationTypeEnum::BOTH;
    // "HORIZONTAL" itself also ends here, so it needs no test.
    return OrientationTypeEnum::HORIZONTAL;
}

}  // namespace ruvo
