// MenuUI: the screen shown while no match runs. Matches start only on the host's startGame,
// so its play button stays hidden and nothing raises OnPlayPressed.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace ruvo {

namespace ui {
class Button;
}

class MenuUI : public Component {
public:
    /// Set with the scene.
    Ref<ui::Button> playBtn;
    Event<> OnPlayPressed;

protected:
    void Awake() override;
};

}  // namespace ruvo
