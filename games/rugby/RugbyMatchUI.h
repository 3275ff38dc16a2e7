// RugbyMatchUI: Rugby's HUD — the shared one (countdown, score, series, pause and mute).
#pragma once

#include "presentation/hud/MatchUI.h"

namespace ruvo {

class RugbyMatchUI : public MatchUI {};

}  // namespace ruvo
