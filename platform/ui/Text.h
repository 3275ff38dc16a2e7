// Text: a UI element that writes one line of text in its rect, vertically centred. Lines beyond
// the draw list's limits (kMaxTextBytes, kMaxTextHeight) are simply not drawn.
#pragma once

#include <string>

#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"

namespace ruvo::ui {

class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    /// UTF-8, one line.
    std::string text;
    /// The letter height in canvas units, scaled like the rect.
    float fontSize = 36.0f;
    /// Left: from the rect's left edge; Center: about its middle; Right: up to its right edge.
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
};

}  // namespace ruvo::ui
