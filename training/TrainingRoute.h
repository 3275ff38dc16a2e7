// TrainingRoute: what a match's training type runs. The type is compared exactly; any text but
// the three guided types (none, another case, a typo) runs the plain type.
#pragma once

#include <string_view>

#include "host/records/Constants.h"
#include "platform/Json.h"

namespace ruvo {

enum class TrainingRoute { Plain, RepCount, Isometry, Tempo };

inline TrainingRoute RouteOf(const OptionalText& trainingType) {
    if (Is(trainingType, TrainingType::REPCOUNT)) return TrainingRoute::RepCount;
    if (Is(trainingType, TrainingType::ISOMETRY)) return TrainingRoute::Isometry;
    if (Is(trainingType, TrainingType::TEMPO)) return TrainingRoute::Tempo;
    return TrainingRoute::Plain;
}

}  // namespace ruvo
