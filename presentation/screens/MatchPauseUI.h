// MatchPauseUI: the pause screen, the same in every game — an end button, and a redo button
// shown only in a prescribed activity, the shown ones centred in a row. Either press hides the
// screen and is passed on.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace ruvo {

namespace ui {
class Button;
}

class MatchPauseUI : public Component {
public:
    /// Set with the scene.
    Ref<ui::Button> redoBtn;
    Ref<ui::Button> endGameBtn;
    /// Canvas units between the centres of two buttons side by side.
    float buttonSpacing = 0.0f;

    Event<> OnEndButtonPressed;
    Event<> OnRedoButtonPressed;

    void EndPressed();
    void RedoPressed();
    /// Shows or hides the redo button and centres the row of the buttons shown.
    void ToggleRedoVisibility(bool visible);
    void ToggleShow(bool show);

protected:
    void Awake() override;
};

}  // namespace ruvo
