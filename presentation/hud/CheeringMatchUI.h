// CheeringMatchUI: the HUD of the training games — the shared one, and a congratulation for
// every seriToCheer items in a series, with the series text pulsing at every ten.
#pragma once

#include "presentation/hud/MatchUI.h"

namespace ruvo {

class CheeringMatchUI : public MatchUI {
public:
    /// Set with the scene (through the game controller); 0 or less never congratulates.
    int seriToCheer = 0;

    void StatsHandler_OnSeriTimeFinished() override;
    void StatsHandler_OnSeriCountChanged(int seriCount) override;
};

}  // namespace ruvo
