// Image: a UI element that fills its rect with an art, or with a plain colour.
#pragma once

#include "platform/render/Art.h"
#include "platform/ui/Graphic.h"

namespace ruvo::ui {

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    /// The art drawn, a scene constant with static storage; nullptr: a rectangle of `color`.
    /// Either way `color` tints it.
    const Art* sprite = nullptr;
    /// False: the art's unit box is stretched to the rect. True: it stays square, as large as
    /// fits, in the rect's middle.
    bool preserveAspect = false;
};

}  // namespace ruvo::ui
