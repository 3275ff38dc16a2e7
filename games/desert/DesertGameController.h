// DesertGameController: Desert on the training games' controller. Besides what every training
// game does, it scrolls the desert at the items' speed, sets the series window from the
// difficulty last, and cheers (a sound and a sparkle) every seriSizeToCheer items in a series.
#pragma once

#include "entry/TrainingGameController.h"
#include "games/desert/DesertAudioController.h"
#include "games/desert/DesertMatch.h"
#include "games/desert/DesertMatchUI.h"
#include "games/desert/DesertPlayerController.h"
#include "games/desert/DesertTypes.h"
#include "games/desert/DesertUIHelper.h"

namespace ruvo {

class DesertGameController : public TrainingGameControllerFor<DesertTypes> {
public:
    /// The desert's speed outside the plain type.
    static constexpr float kGuidedBackgroundSpeed = 4.0f;

protected:
    void StartPieces() override;

private:
    void StatsHandler_OnSeriCountChanged(int seriCount);
};

}  // namespace ruvo
