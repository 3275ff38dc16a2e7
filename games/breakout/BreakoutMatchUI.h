// BreakoutMatchUI: Breakout's HUD — the shared one (score, series, pause and mute; no timer, a
// Breakout match has no duration) plus a frame-rate readout.
//
// The readout starts one second of game time after the HUD is shown and then changes once every
// second of game time, so it stands still while the game is paused or over.
#pragma once

#include "platform/Ref.h"
#include "presentation/hud/MatchUI.h"

namespace ruvo {

namespace ui {
class Text;
}

/// Frames per second for a real (unscaled) frame step of `realStep` seconds: 1 / realStep,
/// truncated. A step of 0 gives INT_MAX and a NaN step 0 (TruncateToInt), never undefined.
int FrameRate(double realStep);

class BreakoutMatchUI : public MatchUI {
public:
    /// Set with the scene; shows FrameRate of the last frame.
    Ref<ui::Text> fpsText;

    /// Seconds of game time before the first readout, and between readouts.
    static constexpr float kFpsFirstReadout = 1.0f;
    static constexpr float kFpsInterval = 1.0f;

protected:
    void OnEnable() override;

private:
    Routine FpsReadout();
    void ShowFrameRate();

    static constexpr const char* kFpsRoutine = "FpsReadout";
};

}  // namespace ruvo
