// BreakoutMatchEndUI: Breakout's end screen — the score and the biggest series (no accuracy:
// every brick is smashed in the end); redo and back in a prescribed activity.
#pragma once

#include "presentation/screens/MatchEndUI.h"

namespace ruvo {

class BreakoutMatchEndUI : public MatchEndUI {
public:
    void Show(GameMatch& match) override;
};

}  // namespace ruvo
