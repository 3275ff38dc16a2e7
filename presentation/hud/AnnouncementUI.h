// AnnouncementUI: a short line over the game ("Set 2", "Boss!"), copied from its template for
// each announcement and removed by the HUD after its time.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
namespace ui {
class Text;
}

class AnnouncementUI : public Component {
public:
    /// Set with the template.
    Ref<ui::Text> txt;
    Ref<Animator> animator;

    static constexpr const char* kShow = "show";

    /// Writes `text` and fires "show".
    void Show(std::string text);
};

}  // namespace ruvo
