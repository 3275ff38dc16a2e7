#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/ui/UiLayout.h"

namespace ruvo {

UiRect RectTransform::Rect() const {
    ui_detail::Placed placed;
    ui_detail::PlaceOf(gameObject(), engine().screen(), placed);  // always true: the object has this
    return placed.frame.InCanvas();
}

UiRect RectTransform::ScreenRect() const {
    ui_detail::Placed placed;
    ui_detail::PlaceOf(gameObject(), engine().screen(), placed);
    return ui_detail::ToScreen(placed.frame.InCanvas(), placed.scaleFactor, engine().screen());
}

}  // namespace ruvo
