// MemoryMatchEndUI: Memory's end screen — the score and the longest series of pairs; no
// accuracy; redo and back in a prescribed activity.
#pragma once

#include "presentation/screens/MatchEndUI.h"

namespace ruvo {

class MemoryMatchEndUI : public MatchEndUI {
public:
    void Show(GameMatch& match) override;
};

}  // namespace ruvo
