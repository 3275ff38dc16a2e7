// SmoothieMatchUI: Smoothie's HUD — the shared one (countdown, score, streak, pause and mute).
#pragma once

#include "presentation/hud/MatchUI.h"

namespace ruvo {

class SmoothieMatchUI : public MatchUI {};

}  // namespace ruvo
