// RectTransform: where a UI element lies within its parent's rect — anchors, pivot, offset and
// size in canvas units (y up), as layouts for several screen shapes are written. It sits on an
// object next to its Transform, of which only the local scale (x, y) is read: it scales the
// rect about its pivot, and everything below it with it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace ruvo::ui {

/// An axis-aligned rectangle; x, y is the corner nearest the origin (the bottom-left in canvas
/// units, the top-left in screen pixels). Width and height are never negative.
struct UiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    /// Half-open: the left and near edges belong to the rect, the far ones do not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Vec2 Center() const { return {x + 0.5f * width, y + 0.5f * height}; }
};

class RectTransform : public Component {
public:
    /// Where the rect's corners hang in the parent rect, as shares of its size (0..1 from its
    /// bottom-left); equal anchors pin a point, different ones stretch with the parent.
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    /// The point of the rect its position and scale refer to, as shares of its size.
    Vec2 pivot{0.5f, 0.5f};
    /// The pivot's offset, in canvas units, from the anchors' point (the anchors blended by the
    /// pivot).
    Vec2 anchoredPosition{0.0f, 0.0f};
    /// The size beyond the anchors' span, in canvas units (the whole size when the anchors meet).
    Vec2 sizeDelta{100.0f, 100.0f};

    /// The rect in canvas units, y up, from the canvas's bottom-left. The parent rect is the
    /// nearest ancestor's RectTransform; on (and below) the object holding the canvas it is the
    /// whole canvas, the screen size divided by the scale factor. With no canvas above, the
    /// screen in pixels stands in for it.
    UiRect Rect() const;
    /// The same rect in screen pixels: y down, from the top-left, as the draw list uses.
    UiRect ScreenRect() const;
};

}  // namespace ruvo::ui
