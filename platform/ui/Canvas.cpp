#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/Screen.h"

namespace ruvo::ui {

float Canvas::ScaleFactor(const Screen& screen) const {
    // Blending the logarithms keeps the scale fair both ways: a screen twice as wide and half
    // as high as the reference gives 1 at a match of 0.5, not 1.25.
    const float byWidth = std::log2(static_cast<float>(screen.Width()) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(screen.Height()) / referenceResolution.y);
    const float factor = std::exp2(math::Lerp(byWidth, byHeight, matchWidthOrHeight));
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

}  // namespace ruvo::ui
