// JungleMatchUI: Jungle's HUD — the shared one (countdown, score, series, pause and mute).
#pragma once

#include "presentation/hud/MatchUI.h"

namespace ruvo {

class JungleMatchUI : public MatchUI {};

}  // namespace ruvo
