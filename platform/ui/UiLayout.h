// Private to the UI and the scene renderer: how rect transforms are laid out in their parents,
// and the walk over the canvases that gives every drawn UI element its place in paint order.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/ui/RectTransform.h"

namespace ruvo {
class Engine;
class GameObject;
class Screen;
}  // namespace ruvo

namespace ruvo::ui {

class Graphic;

namespace detail {

/// A laid-out rect transform: its rect in its own local units (those its children are laid out
/// in) and the map from those units to canvas units, canvas = offset + scale × local, where
/// scale is the product of the local scales from the canvas down.
struct RectFrame {
    UiRect local;
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};

    /// The rect in canvas units.
    UiRect InCanvas() const;
};

/// The frame of a canvas with this scale factor on `screen`: the screen in canvas units.
RectFrame CanvasFrame(float scaleFactor, const Screen& screen);
/// The frame of `child` laid out in its parent's frame.
RectFrame ChildFrame(const RectFrame& parent, const RectTransform& child);
/// A rect in canvas units as screen pixels (y down, from the top-left).
UiRect ToScreen(const UiRect& canvasRect, float scaleFactor, const Screen& screen);

/// Where an object's UI rect lies: its frame and its canvas's scale factor (1 with no canvas).
struct Placed {
    RectFrame frame;
    float scaleFactor = 1.0f;
};
/// The place of `object`'s rect, found by walking up to the nearest canvas. False when the
/// object has neither a RectTransform nor a canvas of its own.
bool PlaceOf(const GameObject& object, const Screen& screen, Placed& placed);

/// A UI element that a canvas draws, with where it lands on the screen.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    /// In screen pixels.
    UiRect screenRect;
    /// Pixels per unit of the element's local space, signed (negative where it is mirrored).
    Vec2 pixelScale{1.0f};
};
/// Every active, enabled graphic of every active canvas, first painted first: canvases by
/// sortingOrder (ties in creation order), each tree in hierarchy order. A canvas nested in
/// another's tree paints its own tree, not as part of the outer one.
std::vector<PlacedGraphic> PaintOrder(const Engine& engine);

}  // namespace detail
}  // namespace ruvo::ui
