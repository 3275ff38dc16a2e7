// Canvas: the root of a tree of screen-space UI. Its rect is the whole screen measured in
// canvas units, which the scale factor turns into pixels, so a HUD laid out for the reference
// resolution fits any screen.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace ruvo {
class Screen;
}  // namespace ruvo

namespace ruvo::ui {

class Canvas : public Component {
public:
    /// The screen size, in pixels, the layout was made for.
    Vec2 referenceResolution{1920.0f, 1080.0f};
    /// 0 scales with the width, 1 with the height, values between blend the two (clamped).
    float matchWidthOrHeight = 0.5f;
    /// Higher orders are drawn on top and hit first; ties go in creation order.
    int sortingOrder = 0;

    /// Pixels per canvas unit on `screen`: 2^lerp(log2(width / ref width), log2(height / ref
    /// height), match). 1 when that is not a positive finite number (a zero screen, a reference
    /// side that is not positive).
    float ScaleFactor(const Screen& screen) const;
};

}  // namespace ruvo::ui
