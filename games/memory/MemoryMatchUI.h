// MemoryMatchUI: Memory's HUD — the shared one (score, series, pause and mute). A Memory match
// has no clock, so the HUD's timer stays hidden.
#pragma once

#include "presentation/hud/MatchUI.h"

namespace ruvo {

class MemoryMatchUI : public MatchUI {};

}  // namespace ruvo
