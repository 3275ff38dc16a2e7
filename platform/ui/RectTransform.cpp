/*
 * Both rects are laid out anew on each call by a walk up to the nearest canvas, so a changed
 * anchor, parent or screen size shows at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/ui/UiLayout.h"

namespace ruvo::ui {

UiRect RectTransform::Rect() const {
    detail::Placed placed;
    detail::PlaceOf(gameObject(), engine().screen(), placed);  // always true: the object has this
    return placed.frame.InCanvas();
}

UiRect RectTransform::ScreenRect() const {
    detail::Placed placed;
    detail::PlaceOf(gameObject(), engine().screen(), placed);
    return detail::ToScreen(placed.frame.InCanvas(), placed.scaleFactor, engine().screen());
}

}  // namespace ruvo::ui
