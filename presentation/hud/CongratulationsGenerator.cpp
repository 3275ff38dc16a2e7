#include "presentation/hud/CongratulationsGenerator.h"

#include <cmath>
#include <cstddef>

namespace ruvo {

std::string_view CongratulationsGenerator::GetCongratulation(double value, double min, double max) {
    constexpr std::size_t last = kPhrases.size() - 1;
    if (!std::isfinite(value) || !std::isfinite(min) || !std::isfinite(max)) return kPhrases[0];
    if (max < min || value < min) return kPhrases[0];
    if (value > max) return kPhrases[last];
    if (max == min) return kPhrases[0];
    const double index = std::floor((value - min) / (max - min) * static_cast<double>(last));
    // (max - min) may overflow to infinity for extreme finite bounds; the index stays in range.
    if (!(index >= 0.0)) return kPhrases[0];
    return kPhrases[index >= static_cast<double>(last) ? last : static_cast<std::size_t>(index)];
}

}  // namespace ruvo
