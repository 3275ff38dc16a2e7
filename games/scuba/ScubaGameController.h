// ScubaGameController: Scuba on the training games' controller, with nothing of its own: the
// sea scrolls at its scene speeds and the series window stays the match's.
#pragma once

#include "entry/TrainingGameController.h"
#include "games/scuba/ScubaAudioController.h"
#include "games/scuba/ScubaMatch.h"
#include "games/scuba/ScubaMatchUI.h"
#include "games/scuba/ScubaPlayerController.h"
#include "games/scuba/ScubaTypes.h"
#include "games/scuba/ScubaUIHelper.h"

namespace ruvo {

class ScubaGameController : public TrainingGameControllerFor<ScubaTypes> {};

}  // namespace ruvo
