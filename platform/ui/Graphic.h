// Graphic: what every drawn UI element shares — its colour and whether it catches clicks. An
// element is drawn, and can be hit, when it is active and enabled, on an object with a
// RectTransform (or on the canvas's own object), in the tree of an active canvas.
#pragma once

#include "platform/Component.h"
#include "platform/render/Color.h"

namespace ruvo::ui {

class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// True: a click inside the rect lands here (even where it is transparent) and goes no
    /// further down.
    bool raycastTarget;

protected:
    explicit Graphic(bool catchesClicks) : raycastTarget(catchesClicks) {}
};

}  // namespace ruvo::ui
