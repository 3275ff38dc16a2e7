// SurfMatchEndUI: Surf's end screen — score, longest series and accuracy; redo and back in a
// prescribed activity.
#pragma once

#include "presentation/screens/MatchEndUI.h"

namespace ruvo {

class SurfMatchEndUI : public MatchEndUI {
public:
    void Show(GameMatch& match) override;
};

}  // namespace ruvo
